#include "ui/help_screen.h"

#include <string_view>

#include "screen/placed_text.h"
#include "screen/raised_box.h"

namespace catlabel {

namespace {

using namespace colour;

struct HelpText {
  int row;
  int column;
  std::string_view text;
  int foreground;  // on red
};

constexpr ScreenRect helpPanel{17, 19, 23, 60};

// The labels over the main screen's panel.
constexpr HelpText labels[] = {
    {3, 14, "Parameters", yellow},
    {3, 57, "Commands", yellow},
};

// Line 4 leaves the middle of its three blanks for the right arrow, written
// on its own at row 20, column 45.
constexpr HelpText helpTexts[] = {
    {17, 21, "               H E L P", yellow},
    {19, 21, "Select Parameter      \x18 \x19 or Digit", white},
    {20, 21, "Change Parameter      \x1B   or Space Bar", white},
    {21, 21, "Select Command        Press Letter", white},
    {22, 21, "ESC              Erase text input line", white},
    {23, 21, "      Press any key to resume", yellow},
    {20, 45, "\x1A", white},
};

void write(Console& console, const HelpText& placed) {
  writeAt(console, placed.row, placed.column, placed.text, onRed(placed.foreground));
}

}  // namespace

void showHelp(Console& console) {
  const SavedRect screen = console.saveRect(1, 1, Console::rows, Console::columns);
  const CursorState cursor = console.cursor();
  for (const HelpText& label : labels) write(console, label);
  raisedBox(console, helpPanel);
  for (const HelpText& text : helpTexts) write(console, text);
  panelRule(console, 18, 21, 38);
  console.locate(cursor.row, cursor.column, cursor.visible, cursor.firstLine, cursor.lastLine);
  console.waitKey();
  console.restoreRect(screen);
}

}  // namespace catlabel
