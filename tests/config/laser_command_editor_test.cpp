// The laser command editor on the in-memory console: its keys, the default
// set by the kind of format, the pass buffer and the save to CATLABEL.LSR.
#include "config/laser_command_editor.h"

#include <gtest/gtest.h>

#include "config/config_fixture.h"
#include "config/laser_command_help.h"
#include "config/laser_defaults.h"
#include "screen/edit_field.h"

namespace catlabel {
namespace {

using namespace catlabel::configtest;

const Key f2 = keys::extended(scanCode::f2), f3 = keys::extended(scanCode::f3), f6 = keys::extended(scanCode::f6),
          f7 = keys::extended(scanCode::f7), f8 = keys::extended(scanCode::f8), f9 = keys::extended(scanCode::f9),
          f11 = keys::extended(scanCode::f11), f12 = keys::extended(scanCode::f12);

struct LaserEditorRun : UiFixture {
  explicit LaserEditorRun(int format = 8) {
    settings.formatNumber = format;
    program.state.lsrFileName = "A:\\CATLABEL.LSR";
  }
  std::array<std::string, laserCommandCount>& commands(int row) { return settings.laserCommands[row]; }
  void fill(int row, std::string_view prefix) {
    for (int n = 0; n < laserCommandCount; ++n) commands(row)[n] = std::string(prefix) + std::to_string(n + 1);
  }
  void run(std::initializer_list<Key> keys) {
    for (const Key& key : keys) console.script(key);
    console.script(keys::f10);
    runLaserCommandEditor(program);
  }
  int activeRow() const {
    for (int row = 6; row <= 13; ++row)
      if (attr(row, 39) == blackOnWhite) return row;
    return 0;
  }
};

TEST(LaserDefaults, OneRowOfEachKind) {
  struct Case {
    int row;
    std::array<const char*, 8> commands;  // each after its ESC
  };
  const std::vector<Case> cases = {
      {8, {"E\x1B(10U", "(s0P", "(s10.00h12.0V", "&l0O", "&l0E", "&l6D", "&a0l1R", "E"}},   // 5¼ Normal
      {10, {"E\x1B(10U", "(s0P", "(s16.66h8.5V", "&l0O", "&l0E", "&l8D", "&a0l1R", "E"}},   // 5¼ Compressed
      {1, {"E\x1B(10U", "(s0P", "(s10.00h12.0V", "&l0O", "&l2E", "&l6D", "&a0l1R", "E"}},   // 8½ x 11 Page
      {34, {"E\x1B(10U", "(s0P", "(s16.66h8.5V", "&l0O", "&l2E", "&l8D", "&a0l1R", "E"}},   // Page 2 with All
  };
  UiFixture f;
  for (const Case& c : cases) {
    const LaserCommandRow defaults = defaultLaserCommands(f.program.formats.rows[c.row]);
    for (int n = 0; n < laserCommandCount; ++n)
      EXPECT_EQ(defaults[n], "\x1B" + std::string(c.commands[n])) << "row " << c.row << " command " << n + 1;
  }
}

TEST(LaserCommandEditor, TheScreenShowsTheSizeTheCommandsAndTheKeys) {
  LaserEditorRun f(10);
  f.commands(10)[2] = "\x1B(s16.66h8.5V and more than twenty";
  f.commands(10)[0] = "  \x1B" "E  ";
  f.run({});
  EXPECT_EQ(f.row(2, 18, 60), lowerHalfBlocks(43));
  EXPECT_EQ(f.row(3, 30, 48), "LASER COMMAND SETUP");
  EXPECT_EQ(f.row(4, 30, 49), "   5\u00BC Compressed    ");  // centred from column 33
  EXPECT_EQ(f.attr(4, 30), yellowOnRed);
  EXPECT_EQ(f.row(5, 20, 58), doubleRule(39));
  EXPECT_EQ(f.row(8, 20, 60), "Pitch & Point Size \u2190(s16.66h8.5V and mo  ");
  EXPECT_EQ(f.row(13, 20, 25), "Reset ");
  EXPECT_EQ(f.row(15, 20, 29), " F1 - Help");
  EXPECT_EQ(f.row(22, 20, 29), "F10 - EXIT");
  EXPECT_EQ(f.attr(8, 39), whiteOnRed);
  // The field took command 1 without its blanks, and F10 stored it so.
  EXPECT_EQ(f.commands(10)[0], "\x1B" "E");
  EXPECT_EQ(f.activeRow(), 6);
}

TEST(LaserCommandEditor, EscapeIsTypedAsItsByteAndEnterMovesToTheNextLine) {
  LaserEditorRun f;
  f.console.script(keys::escape);
  f.console.scriptText("E\"");
  f.console.script(keys::enter);
  f.console.scriptText("(s0P");
  f.run({});
  EXPECT_EQ(f.commands(8)[0], "\x1B" "E");
  EXPECT_EQ(f.commands(8)[1], "(s0P");
  EXPECT_EQ(f.row(6, 39, 41), "\u2190E ");
  EXPECT_EQ(f.console.sounds(), std::vector<int>{2}) << "the double quote is refused";
  EXPECT_EQ(f.activeRow(), 7);
}

TEST(LaserCommandEditor, AFullLineKeepsWhatFitsAndEditingGoesOn) {
  LaserEditorRun f;
  f.commands(8)[0] = std::string(fieldMaxLength - 2, 'x');
  f.console.scriptText("yz");
  f.console.script(keys::down);
  f.console.scriptText("next");
  f.run({});
  EXPECT_EQ(f.commands(8)[0], std::string(fieldMaxLength - 2, 'x') + "y");
  EXPECT_EQ(f.commands(8)[1], "next");
  EXPECT_EQ(f.console.sounds(), std::vector<int>{2});
}

TEST(LaserCommandEditor, UpAndDownWrapRoundTheEightLines) {
  struct Case {
    std::vector<Key> keys;
    int activeRow;
  };
  for (const Case& c : std::vector<Case>{{{keys::up}, 13},
                                         {{keys::up, keys::enter}, 6},
                                         {{keys::down, keys::down}, 8},
                                         {{keys::up, keys::up, keys::down}, 13}}) {
    LaserEditorRun f;
    f.fill(8, "c");
    for (const Key& key : c.keys) f.console.script(key);
    f.run({});
    EXPECT_EQ(f.activeRow(), c.activeRow);
    EXPECT_EQ(f.console.cursorRow(), c.activeRow);
    EXPECT_EQ(f.row(c.activeRow, 39, 42), "c" + std::to_string(c.activeRow - 5) + "  ");
  }
}

TEST(LaserCommandEditor, DefaultsAndClearingKeys) {
  {
    LaserEditorRun f(10);
    f.run({f6});
    EXPECT_EQ(f.commands(10), defaultLaserCommands(f.program.formats.rows[10]));
    EXPECT_EQ(f.row(8, 39, 51), "\u2190(s16.66h8.5V");
    EXPECT_EQ(f.row(11, 39, 43), "\u2190&l8D");
  }
  {
    LaserEditorRun f;
    f.fill(8, "c");
    f.run({keys::down, f7});
    EXPECT_EQ(f.commands(8)[1], "");
    EXPECT_EQ(f.commands(8)[2], "c3");
    EXPECT_EQ(f.activeRow(), 7);
  }
  {
    LaserEditorRun f;
    f.fill(8, "c");
    f.run({keys::down, keys::down, f8});
    for (const std::string& command : f.commands(8)) EXPECT_EQ(command, "");
    EXPECT_EQ(f.activeRow(), 8) << "the active line stays";
  }
}

TEST(LaserCommandEditor, ThePassBufferCopiesASetToAnotherSizeAndOutlivesTheEditor) {
  LaserEditorRun f;
  f.fill(8, "p");
  f.run({f2, f12, f3});
  EXPECT_EQ(f.settings.formatNumber, 9);
  EXPECT_EQ(f.commands(9), f.commands(8));
  f.settings.formatNumber = 20;
  f.run({f3});
  EXPECT_EQ(f.commands(20), f.commands(8));
}

TEST(LaserCommandEditor, TheSizeKeysSkipHiddenFormatsAndWrapRound) {
  struct Case {
    Key key;
    int from, to;
  };
  const std::vector<Case> cases = {
      {f12, 39, 3},
      {keys::extended(scanCode::ctrlRight), 3, 20},
      {keys::extended(scanCode::altRight), 20, 39},
      {f11, 3, 39},
      {keys::extended(scanCode::ctrlLeft), 39, 20},
      {keys::extended(scanCode::altLeft), 20, 3},
  };
  for (const Case& c : cases) {
    LaserEditorRun f(c.from);
    for (int row = 1; row <= f.program.formats.formatCount; ++row) f.settings.formatHidden[row] = true;
    for (int row : {3, 20, 39}) f.settings.formatHidden[row] = false;
    f.run({c.key});
    EXPECT_EQ(f.settings.formatNumber, c.to) << c.from;
    const std::string& name = f.program.formats.rows[c.to].name;
    EXPECT_EQ(f.console.rowText(4, (80 - static_cast<int>(name.size())) / 2, 49).substr(0, name.size()), name);
  }
}

TEST(LaserCommandEditor, SaveWritesTheSizesWithCommandsAndKeepsTheCurrentSize) {
  LaserEditorRun f(10);
  f.commands(8)[0] = "   ";  // blank commands 1 to 7 and an empty command 8: no record
  f.commands(12)[7] = "\x1B" "E";
  f.run({f6, f9});
  EXPECT_EQ(f.settings.formatNumber, 10);
  std::string expected = "10,\"5\xAC Compressed\"\r\n";
  for (const std::string& command : defaultLaserCommands(f.program.formats.rows[10]))
    expected += "\"" + command + "\"\r\n";
  expected += "12,\"5\xAC 2 & Size\"\r\n";
  for (int n = 0; n < 7; ++n) expected += "\"\"\r\n";
  expected += "\"\x1B" "E\"\r\n";
  EXPECT_EQ(readHostFile(f.driveA / "CATLABEL.LSR"), expected);
  EXPECT_EQ(f.console.sounds(), std::vector<int>{});
}

TEST(LaserCommandEditor, AFailedSaveEndsQuietlyAndTheEditorGoesOn) {
  LaserEditorRun f;
  writeHostFile(f.driveA / "CATLABEL.LSR", "old\r\n");
  f.program.state.lsrFileName = "A:\\NOWHERE\\CATLABEL.LSR";
  f.console.script(f9);
  f.console.scriptText("typed");
  f.run({});
  EXPECT_EQ(f.console.sounds(), std::vector<int>{7});
  EXPECT_EQ(f.commands(8)[0], "typed");
  EXPECT_EQ(readHostFile(f.driveA / "CATLABEL.LSR"), "old\r\n");
}

TEST(LaserCommandEditor, HelpCoversTheEditorUntilAKeyAndEditingGoesOn) {
  LaserEditorRun plain;
  plain.console.scriptText("ab");
  plain.run({});
  LaserEditorRun helped;
  helped.console.scriptText("a");
  // A laser key puts the cursor back to the start of a line it stood after.
  helped.console.script({keys::f1, Key("x"), keys::end});
  helped.console.scriptText("b");
  helped.run({});
  for (int row = 1; row <= Console::rows; ++row) {
    EXPECT_EQ(helped.row(row), plain.row(row)) << row;
    EXPECT_EQ(helped.console.rowAttributes(row), plain.console.rowAttributes(row)) << row;
  }
  EXPECT_EQ(helped.commands(8)[0], "ab");
}

TEST(LaserCommandHelp, TheHelpPage) {
  UiFixture f;
  f.console.script(Key("x"));
  showLaserCommandHelp(f.console);
  EXPECT_EQ(f.row(3, 30, 47), "LASER COMMAND HELP");
  EXPECT_EQ(f.row(4, 20, 58), doubleRule(39));
  EXPECT_EQ(f.row(5, 21, 51), "Enter the actual laser commands");
  EXPECT_EQ(f.row(7, 36, 41), " \u2190&l6D");
  EXPECT_EQ(f.row(12, 21, 56), "command.  It will be displayed as \u2190 ");
  EXPECT_EQ(f.row(20, 21, 52), "Control \u2190\u2192, ALT \u2190\u2192, or F11 & F12");
  EXPECT_EQ(f.row(22, 27, 51), "Press any key to continue");
  EXPECT_EQ(f.console.keysLeft(), 0u);
}

TEST(LaserCommandEditor, ASizeChangeShowsOnTheMainScreen) {
  for (bool throughMenu : {false, true}) {
    UiFixture f;
    f.settings.outputDevice = OutputDevice::laserPrinter;
    f.prepareValues();
    f.draw();
    if (throughMenu)
      f.console.script({Key("c"), Key("2")});
    else
      f.console.script(f6);
    f.console.script({f12, keys::f10});
    commandTurn(f.program);
    EXPECT_EQ(f.settings.formatNumber, 9);
    EXPECT_EQ(f.row(10, 28, 40), "5\u00BC Norm Label") << throughMenu;
    EXPECT_EQ(f.row(12, 28, 29), "7 ") << throughMenu;
  }
}

}  // namespace
}  // namespace catlabel
