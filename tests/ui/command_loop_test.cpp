#include "ui/command_loop.h"

#include <gtest/gtest.h>

#include "errors/error_handler.h"
#include "platform/io/io_error.h"
#include "ui/ui_fixture.h"

namespace catlabel {
namespace {

using namespace catlabel::uitest;

struct LoopRun : UiFixture {
  LoopRun() { draw(); }
  // One turn: its key, then the keys that whatever it opens reads.
  void turn(const Key& key, std::string_view typed = {}, std::initializer_list<Key> after = {}) {
    console.script(key);
    console.scriptText(typed);
    for (const Key& k : after) console.script(k);
    commandTurn(program);
  }
  void select(int parameter) {
    screen.currentParameter = parameterFromNumber(parameter);
    highlightParameter(program);
  }
};

TEST(CommandLoop, VersionLineStaysUntilTheFirstCommandIsDone) {
  LoopRun f;
  f.turn(Key("a"));
  EXPECT_EQ(f.row(25, 1, 10), "A catalogu");
  EXPECT_EQ(f.row(5, 71, 73), "No ");  // a is A: directory spacing flipped
  f.turn(Key("a"));
  EXPECT_EQ(f.row(25), std::string(80, ' '));
  EXPECT_EQ(f.row(5, 71, 73), "Yes");
}

TEST(CommandLoop, CommandBeepSwitchedOnBeepsAndSwitchedOffIsSilent) {
  LoopRun f;
  f.turn(keys::ctrl('B'));
  EXPECT_TRUE(f.settings.commandBeepOff);
  EXPECT_EQ(f.console.sounds(), std::vector<int>{});
  f.turn(keys::extended(48));  // Alt+B
  EXPECT_FALSE(f.settings.commandBeepOff);
  EXPECT_EQ(f.console.sounds(), std::vector<int>{5});
}

TEST(CommandLoop, TCyclesThePrinterPortAndOpensTheChannelOnIt) {
  LoopRun f;
  f.program.printerColumns.width = LineState::noLimit;  // a wide format ran
  for (const char* digit : {"2", "3", "1"}) {
    f.turn(Key("t"));
    EXPECT_EQ(f.row(8, 45, 53), std::string("T - LPT") + digit + ":");
    EXPECT_EQ(f.printer.port(), digit[0] - '1');
    EXPECT_EQ(f.program.printerColumns.width, LineState::printerWidth);
  }
  EXPECT_EQ(f.settings.printerPort, 0);
  EXPECT_EQ(f.printer.opens(), 4);  // at start-up and by each T
  f.turn(Key("l"));
  EXPECT_EQ(f.printer.bytes(0), "\r\n");
}

TEST(CommandLoop, StatusRowShowsTheNoticeWhileWHoldsItAndTheInsertToggle) {
  LoopRun f;
  const std::string notice(programNotice);
  f.turn(Key("w"));
  EXPECT_EQ(f.row(25, 25, 67), notice);
  f.turn(Key("x"));  // the version line goes; the notice is written again
  EXPECT_EQ(f.row(25, 1, 24), std::string(24, ' '));
  EXPECT_EQ(f.row(25, 25, 67), notice);
  f.turn(Key("W"));
  EXPECT_EQ(f.row(25), std::string(80, ' ')) << "no trace of the notice";
  f.turn(keys::insert);
  EXPECT_EQ(f.row(25, 70, 77), " Insert ");
  EXPECT_TRUE(f.allAttr(25, 70, 77, whiteOnBlue));
  f.turn(keys::insert);
  EXPECT_EQ(f.row(25), std::string(80, ' '));
  EXPECT_EQ(f.screen.currentParameter, Parameter::diskDrive);
}

TEST(CommandLoop, QuitKeysSaveTheSettingsAndEndTheProgram) {
  for (const Key& key : {Key("q"), Key("Q"), keys::escape, keys::f10}) {
    LoopRun f;
    f.settings.sortKey = SortKey::size;
    f.console.script(key);
    EXPECT_THROW(commandTurn(f.program), EndProgram);
    const std::string prm = readHostFile(f.driveA / "CATLABEL.PRM");
    EXPECT_EQ(prm.substr(0, 7), "\"*.*\"\r\n");
    EXPECT_EQ(prm.substr(7, 3), " 4 ") << "the sort key saved";
  }
}

TEST(CommandLoop, DSavesTheSettingsAndBeepsOnlyWhenTheSaveIsDone) {
  struct Case {
    const char* home;
    int beepOff;
    bool saved;
    std::vector<int> sounds;
  };
  // B: is not mapped: the error handler's drive box (sound 3) takes a key.
  for (const Case& c : {Case{"A:\\", 0, true, {5}}, Case{"A:\\", 1, true, {}}, Case{"B:\\", 0, false, {3}}}) {
    LoopRun f;
    f.program.state.homeDir = c.home;
    f.settings.commandBeepOff = c.beepOff;
    f.console.script(Key("d"));
    if (!c.saved) f.console.script(Key("k"));
    commandTurn(f.program);
    EXPECT_EQ(f.console.keysLeft(), 0u) << c.home;
    EXPECT_EQ(std::filesystem::exists(f.driveA / "CATLABEL.PRM"), c.saved) << c.home;
    EXPECT_EQ(f.console.sounds(), c.sounds) << c.home << " beep off " << c.beepOff;
  }
}

TEST(CommandLoop, SelectionRulesOnScreenAndDisk) {
  struct Case {
    int device;
    int from;
    Key key;
    int to;
    bool refused;
  };
  const std::vector<Case> cases = {
      {2, 1, Key("7"), 1, true},     {2, 5, keys::down, 9, false},  {2, 9, keys::up, 5, false},
      {2, 1, Key("6"), 1, true},     {1, 1, Key("6"), 1, true},     {1, 1, Key("8"), 1, true},
      {1, 1, Key("7"), 7, false},    {1, 5, keys::down, 7, false},  {1, 7, keys::down, 9, false},
      {1, 9, keys::up, 7, false},    {1, 7, keys::up, 5, false},    {0, 5, keys::down, 6, false},
      {0, 7, keys::up, 6, false},    {0, 1, keys::up, 9, false},    {0, 1, keys::end, 9, false},
      {0, 4, keys::home, 1, false},  {0, 3, Key("5"), 5, false},
  };
  for (const Case& c : cases) {
    LoopRun f;
    f.settings.outputDevice = deviceFromNumber(c.device);
    f.prepareValues();
    f.select(c.from);
    // Selecting the title opens its entry at once: end it with Enter.
    if (c.to == 9)
      f.turn(c.key, "", {keys::enter});
    else
      f.turn(c.key);
    EXPECT_EQ(parameterNumber(f.screen.currentParameter), c.to) << c.device << " " << c.from;
    EXPECT_EQ(f.console.sounds(), c.refused ? std::vector<int>{2} : std::vector<int>{}) << c.device << " " << c.from;
    EXPECT_EQ(f.attr(4 + c.to, 6), redOnGrey) << "highlight " << c.device << " " << c.from;
  }
}

// The values after a configuration screen come from the settings it left:
// the format chosen in the menu, its border text and its lines per list.
TEST(CommandLoop, TheFormatChosenInTheFormatMenuIsShownWithItsBorderAndLines) {
  LoopRun f;
  f.turn(keys::extended(scanCode::f7), "", {keys::down, keys::escape});
  EXPECT_EQ(f.settings.formatNumber, 9);
  EXPECT_EQ(f.row(10, 28, 44), "5\u00BC Norm Label    ");
  EXPECT_EQ(f.row(11, 28, 44), "Not with \u2191 Fmt   ");
  EXPECT_EQ(f.row(12, 28, 31), "7   ");
}

TEST(CommandLoop, DownFromTheDriveOpensTheFileSpecAndDownEndsIt) {
  LoopRun f;
  f.console.script({keys::down, keys::escape});
  f.console.scriptText("averylongname.txt");
  f.console.script(keys::down);
  commandTurn(f.program);
  EXPECT_EQ(f.settings.fileSpec, "AVERYLON.TXT");
  EXPECT_EQ(f.row(6, 28, 44), "AVERYLON.TXT     ");
  EXPECT_EQ(f.screen.currentParameter, Parameter::sortKey);
  EXPECT_EQ(f.attr(7, 6), redOnGrey);
}

TEST(CommandLoop, UpInTheTitleOpensLinesPerListAtOnce) {
  LoopRun f;
  f.select(8);
  f.console.script(keys::down);  // from 8 to 9: the title entry opens
  f.console.scriptText("DISKS");
  f.console.script({keys::up, keys::escape});  // to 8: its entry opens at once
  f.console.scriptText("33");
  f.console.script(keys::enter);
  commandTurn(f.program);
  EXPECT_EQ(f.screen.listTitle, "DISKS");
  EXPECT_EQ(f.row(14, 11, 16), "DISKS ");
  EXPECT_EQ(f.settings.linesPerList[8], 33);
  EXPECT_EQ(f.row(12, 28, 31), "33  ");
  EXPECT_EQ(f.screen.currentParameter, Parameter::linesPerList);
  EXPECT_EQ(f.console.keysLeft(), 0u);
}

// A text entry opened by a step key and left with Up or Down: the new value
// is shown although the selection has moved on.
TEST(CommandLoop, AStepKeyEntryLeftWithAnArrowShowsTheNewValue) {
  struct Case {
    int parameter;
    Key leave;
    int selected;
    int row;
    const char* typed;
    const char* shown;  // columns 28 to 39 of the parameter's row
  };
  for (const Case& c : {Case{8, keys::up, 7, 12, "66", "66          "},
                        Case{8, keys::down, 9, 12, "66", "66          "},
                        Case{2, keys::down, 3, 6, "*.doc", "*.DOC       "}}) {
    LoopRun f;
    f.select(c.parameter);
    f.console.script({keys::right, keys::escape});
    f.console.scriptText(c.typed);
    f.console.script(c.leave);
    commandTurn(f.program);
    EXPECT_EQ(parameterNumber(f.screen.currentParameter), c.selected) << c.parameter;
    EXPECT_EQ(f.row(c.row, 28, 39), c.shown) << c.parameter << " left to " << c.selected;
  }
}

TEST(CommandLoop, AnUnassignedKeyOpensTheTitleButCtrlLOnlySwitchesTheFormatLine) {
  LoopRun f;
  f.select(9);
  f.turn(keys::ctrl('L'));
  EXPECT_EQ(f.row(23), std::string(80, ' '));
  EXPECT_TRUE(f.settings.hideFormatInfo);
  f.turn(Key("x"), "OLD", {keys::enter});
  EXPECT_EQ(f.screen.listTitle, "OLD");
  f.turn(keys::extended(38));  // Alt+L
  EXPECT_EQ(f.row(23, 6, 14), "Sized for");
}

TEST(CommandLoop, StepKeysChangeTheSelectedValue) {
  LoopRun f;
  f.select(3);
  f.turn(Key(" "));
  EXPECT_EQ(f.row(7, 28, 44), ".Ext             ");
  f.turn(keys::left);
  f.turn(keys::left);
  EXPECT_EQ(f.row(7, 28, 44), "No Sort          ");
}

TEST(CommandLoop, MarkerCommandPutsTheArrowOnTheSelectedLine) {
  LoopRun f;
  f.turn(Key("m"));
  EXPECT_EQ(f.row(5, 5, 5), "\u2192");
  f.turn(keys::down, "", {keys::enter});  // Enter closes the Filespec entry opened by Down
  EXPECT_EQ(f.row(5, 5, 5), " ");
  EXPECT_EQ(f.row(6, 5, 5), "\u2192");
}

// Whatever the output device, each command is one job of exactly its bytes.
TEST(CommandLoop, PrinterCommandsSendTheirBytesAsOneJobEach) {
  const struct {
    Key key;
    const char* bytes;
  } cases[] = {
      {Key("l"), "\r\n"},
      {Key("e"), "\x0C\r\n"},
      {keys::ctrl('E'), "\x1B" "E"},
      {keys::extended(scanCode::altE), "\x1B" "E"},
      {keys::ctrl('R'), "\x1B" "E"},
      {keys::extended(scanCode::altR), "\x1B" "E"},
  };
  for (OutputDevice device : {OutputDevice::screen, OutputDevice::averyLaser}) {
    LoopRun f;
    f.settings.outputDevice = device;
    for (const auto& c : cases) {
      f.console.clearSounds();
      f.turn(c.key);
      ASSERT_FALSE(f.printer.jobs().empty());
      EXPECT_EQ(f.printer.jobs().back(), c.bytes);
      EXPECT_EQ(f.console.sounds(), std::vector<int>{5});  // the command is done
    }
    EXPECT_EQ(f.printer.jobs().size(), std::size(cases));
  }
}

// Out of paper: the printer error box; Q gives the job up and brings the
// main screen back whole; a later command prints again.
TEST(CommandLoop, QAtThePrinterBoxGivesTheJobUpAndDrawsTheMainScreen) {
  LoopRun f;
  std::vector<std::string> before;
  for (int row = 1; row <= 22; ++row) before.push_back(f.row(row));
  f.printer.failWrites(errorCode::outOfPaper, 0, 1000);
  f.turn(Key("e"), {}, {Key("q")});
  EXPECT_EQ(f.console.sounds(), std::vector<int>{6});  // the box, and no command beep
  EXPECT_EQ(f.printer.jobsAbandoned(), 1);
  EXPECT_TRUE(f.printer.jobs().empty());
  for (int row = 1; row <= 22; ++row) EXPECT_EQ(f.row(row), before[static_cast<std::size_t>(row - 1)]) << row;
  f.printer.failWrites(0, 0, 0);
  f.turn(Key("e"));
  EXPECT_EQ(f.printer.jobs(), std::vector<std::string>{"\x0C\r\n"});
}

// The reset ends no line: the line after it goes on from the channel's
// column, which the line feed then brings back to 0.
TEST(CommandLoop, AResetLeavesTheChannelsColumnWhereTheELeftIt) {
  LoopRun f;
  f.turn(keys::ctrl('R'));
  EXPECT_EQ(f.program.printerColumns.column, 1);
  f.turn(Key("l"));
  EXPECT_EQ(f.program.printerColumns.column, 0);
}

TEST(CommandLoop, MessageGoesAtTheNextKeyAndTheBottomRowsComeBack) {
  LoopRun f;
  f.turn(Key("a"));
  f.turn(Key("a"));  // the version line has gone
  const std::string row23 = f.console.rowAttributes(23);
  f.turn(Key("r"));  // no CATLABEL.TTL on A:
  EXPECT_EQ(f.row(20, 24, 53), "File CATLABEL.TTL Not Found   ");
  EXPECT_NE(f.console.rowAttributes(23), row23);  // the box's shadow
  f.console.scriptPause(1.0);
  f.turn(Key("x"));
  EXPECT_EQ(f.row(20), std::string(80, ' '));
  EXPECT_EQ(f.console.rowAttributes(23), row23);
  EXPECT_EQ(f.screen.messageTimer, -1);
}

TEST(CommandLoop, MessageGoesAfterThreeSecondsWithoutAKey) {
  LoopRun f;
  f.turn(Key("s"));
  EXPECT_EQ(f.row(20, 25, 47), "Title Saved On Drive A:");
  // No further key: the wait runs until the script is used up.
  EXPECT_THROW(commandTurn(f.program), ScriptExhausted);
  EXPECT_EQ(f.row(20), std::string(80, ' '));
  EXPECT_EQ(f.screen.messageTimer, -1);
}

TEST(CommandLoop, HelpClosesAtAnyKeyAndLeavesTheScreen) {
  LoopRun f;
  f.turn(Key("a"));
  f.turn(Key("a"));
  const std::string before = f.row(17) + f.row(20);
  f.turn(keys::f1, "", {keys::escape});  // Escape closes the help; it does not quit
  EXPECT_EQ(f.row(17) + f.row(20), before);
}

}  // namespace
}  // namespace catlabel
