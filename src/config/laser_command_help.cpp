#include "config/laser_command_help.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/message_box.h"
#include "screen/placed_text.h"
#include "screen/raised_box.h"

namespace catlabel {

namespace {

using namespace colour;

constexpr ScreenRect panel{3, 18, 23, 60};
constexpr int textColumn = 21, firstTextRow = 5;
constexpr char leftArrow = 27, rightArrow = 26;

// Blanks are left where the arrow glyphs go.
constexpr std::array<std::string_view, 17> helpLines = {
    "Enter the actual laser commands",
    "For example:",
    "                 &l6D",
    "is the Hewlett Packard Program Control",
    "Language (PCL) for 6 lines per inch",
    "",
    "Press the ESC key to enter the ESC",
    "command.  It will be displayed as  ",
    "Remember, case is important in HP PCL",
    "",
    "Commands 1 through 7 are concatenated",
    "in that order and sent before printing.",
    "Command 8 is sent after printing.",
    "",
    "Select Format with",
    "Control   , ALT   , or F11 & F12",
    "",
};

struct Glyph {
  int row, column;
  char character;
};
constexpr std::array<Glyph, 6> glyphs = {{{20, 29, leftArrow},
                                          {20, 30, rightArrow},
                                          {20, 37, leftArrow},
                                          {20, 38, rightArrow},
                                          {7, 37, leftArrow},
                                          {12, 55, leftArrow}}};

}  // namespace

void showLaserCommandHelp(Console& console) {
  console.setColour(grey, blue);
  console.clearScreen();
  raisedBox(console, panel);
  panelRule(console, 4, 20, 39);
  writeAt(console, 3, 30, "LASER COMMAND HELP", onRed(yellow));
  for (std::size_t line = 0; line < helpLines.size(); ++line)
    writeAt(console, firstTextRow + static_cast<int>(line), textColumn, helpLines[line], onRed(white));
  for (const Glyph& glyph : glyphs) writeAt(console, glyph.row, glyph.column, std::string(1, glyph.character), onRed(white));
  writeAt(console, 22, 27, continuePromptText, onRed(white));
  console.locate({}, {}, false);
  console.waitKey();
}

}  // namespace catlabel
