#include "ui/help_screen.h"

#include <string>

#include "screen/message_box.h"

namespace catlabel {

namespace {

struct PlacedText {
  int row;
  int column;
  std::string text;
  int foreground;
  int background;
};

constexpr int helpTop = 17, helpLeft = 19, helpBottom = 23, helpRight = 60;
constexpr char lowerHalfBlock = '\xDC';

// Line 4 leaves the middle of its three blanks for the right arrow, written
// on its own at row 20, column 45.
const PlacedText helpTexts[] = {
    {3, 14, "Parameters", 14, 4},
    {3, 57, "Commands", 14, 4},
    {16, 19, std::string(42, lowerHalfBlock), 4, 1},
    {17, 61, std::string(2, lowerHalfBlock), 0, 1},
    {17, 21, "               H E L P", 14, 4},
    {18, 21, std::string(38, '\xCD'), 0, 4},
    {19, 21, "Select Parameter      \x18 \x19 or Digit", 15, 4},
    {20, 21, "Change Parameter      \x1B   or Space Bar", 15, 4},
    {21, 21, "Select Command        Press Letter", 15, 4},
    {22, 21, "ESC              Erase text input line", 15, 4},
    {23, 21, "      Press any key to resume", 14, 4},
    {20, 45, "\x1A", 15, 4},
};

void writeAt(Console& console, const PlacedText& placed) {
  console.locate(placed.row, placed.column);
  console.writeAttr(placed.text, Console::makeAttribute(placed.foreground, placed.background));
}

}  // namespace

void showHelp(Console& console) {
  const SavedRect screen = console.saveRect(1, 1, Console::rows, Console::columns);
  const CursorState cursor = console.cursor();
  const auto drawFrom = [&](std::size_t first, std::size_t last) {
    for (std::size_t index = first; index < last; ++index) writeAt(console, helpTexts[index]);
  };
  drawFrom(0, 3);  // the labels and the raised top edge come before the box
  messageBox(console, helpTop, helpLeft, helpBottom, helpRight);
  drawFrom(3, std::size(helpTexts));
  console.locate(cursor.row, cursor.column, cursor.visible, cursor.firstLine, cursor.lastLine);
  console.waitKey();
  console.restoreRect(screen);
}

}  // namespace catlabel
