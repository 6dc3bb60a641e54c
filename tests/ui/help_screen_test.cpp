#include "ui/help_screen.h"

#include <gtest/gtest.h>

#include "platform/console/memory_console.h"

namespace catlabel {
namespace {

// Remembers what was on the screen each time it was brought up to date, so a
// test sees the overlay while showHelp waits for its key.
class WatchedConsole : public MemoryConsole {
 public:
  void present() override {
    shown = saveRect(1, 1, rows, columns);
    shownCursor = cursor();
  }
  SavedRect shown;
  CursorState shownCursor;
};

// A busy screen: every row its own letter and colour, and a cursor that the
// overlay must leave alone.
void drawFixture(Console& console) {
  for (int row = 1; row <= Console::rows; ++row) {
    console.locate(row, 1);
    console.writeAttr(std::string(Console::columns, static_cast<char>('a' + row)), Console::makeAttribute(row % 16, 1));
  }
  console.locate(12, 34, true, 4, 7);
}

Cell shownCell(const SavedRect& shown, int row, int column) { return shown.cells[(row - 1) * 80 + (column - 1)]; }

TEST(HelpScreen, DrawsTheBoxLinesAndColours) {
  WatchedConsole console;
  drawFixture(console);
  const CursorState cursor = console.cursor();
  console.script(keys::f1);
  showHelp(console);

  const int box = 0x47, yellow = 0x4E, white = 0x4F, rule = 0x40, shadow = 0x07;
  struct Segment { int row, from, to; const char* text; int attribute; };  // text null: the screen beneath
  const Segment segments[] = {
      {3, 14, 23, "Parameters", yellow},
      {3, 57, 64, "Commands", yellow},
      {16, 19, 60, "\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC"
                   "\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC", 0x14},
      {17, 19, 20, "  ", box},
      {17, 21, 42, "               H E L P", yellow},
      {17, 43, 60, "                  ", box},
      {17, 61, 62, "\xDC\xDC", 0x10},
      {18, 21, 58, "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
                   "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD", rule},
      {18, 59, 60, "  ", box},
      {18, 61, 62, nullptr, shadow},
      {19, 21, 54, "Select Parameter      \x18 \x19 or Digit", white},
      {19, 55, 60, "      ", box},
      {20, 19, 20, "  ", box},
      {20, 21, 58, "Change Parameter      \x1B \x1A or Space Bar", white},
      {21, 21, 54, "Select Command        Press Letter", white},
      {21, 55, 60, "      ", box},
      {22, 21, 58, "ESC              Erase text input line", white},
      {23, 21, 49, "      Press any key to resume", yellow},
      {23, 50, 60, "           ", box},
      {23, 61, 62, nullptr, shadow},
      {24, 21, 62, nullptr, shadow},
      {24, 19, 20, nullptr, 0x18},  // the shadow starts two columns in
      {16, 61, 62, nullptr, 0x10},
  };
  for (const Segment& s : segments)
    for (int column = s.from; column <= s.to; ++column) {
      const Cell cell = shownCell(console.shown, s.row, column);
      const char expected = s.text ? s.text[column - s.from] : static_cast<char>('a' + s.row);
      EXPECT_EQ(static_cast<char>(cell.character), expected) << s.row << "," << column;
      EXPECT_EQ(cell.attribute, s.attribute) << s.row << "," << column;
    }
  EXPECT_EQ(console.shownCursor, cursor);
}

TEST(HelpScreen, AnyClosingKeyRestoresTheScreenAndIsConsumed) {
  for (const Key& closing : {keys::f1, keys::escape, keys::up, keys::right, Key("q"), keys::extended(134)}) {
    WatchedConsole console;
    drawFixture(console);
    const SavedRect before = console.saveRect(1, 1, 25, 80);
    const CursorState cursor = console.cursor();
    console.script({closing, "N"});
    showHelp(console);
    EXPECT_EQ(console.saveRect(1, 1, 25, 80).cells, before.cells);
    EXPECT_EQ(console.cursor(), cursor);
    EXPECT_EQ(console.pollKey(), "N") << "only the closing key is taken";
  }
}

TEST(HelpScreen, TypedAheadKeysDoNotCloseIt) {
  WatchedConsole console;
  drawFixture(console);
  console.typeAhead(keys::escape);
  console.typeAhead("x");
  console.script({keys::f1, "N"});
  showHelp(console);
  EXPECT_EQ(console.pollKey(), "N");
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace catlabel
