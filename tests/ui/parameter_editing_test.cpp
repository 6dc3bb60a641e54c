#include "ui/parameter_editing.h"

#include <gtest/gtest.h>

#include "ui/ui_fixture.h"

namespace catlabel {
namespace {

using namespace catlabel::uitest;

std::string trimmed(std::string text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

TEST(FileSpecNormalisation, CutsToEightDotThreeAndRefusesDrivesAndDirectories) {
  using Refusal = FileSpecCheck::Refusal;
  struct Case {
    const char* typed;
    const char* expected;
    Refusal refusal;
  };
  for (const Case& c : {Case{"  letters.text", "LETTERS.TEX", Refusal::none},
                        Case{"averylongname.txt", "AVERYLON.TXT", Refusal::none},
                        Case{"averylongname", "AVERYLON", Refusal::none},
                        Case{"", "*.*", Refusal::none},
                        Case{"   ", "*.*", Refusal::none},
                        Case{"*.doc", "*.DOC", Refusal::none},
                        Case{"a:*.*", "A:*.*", Refusal::drive},
                        Case{"\\docs\\*.*", "\\DOCS\\*.*", Refusal::directory},
                        Case{"a:\\*.*", "A:\\*.*", Refusal::directory}}) {
    const FileSpecCheck check = normaliseFileSpec(c.typed, "*.*");
    EXPECT_EQ(check.fileSpec, c.expected) << c.typed;
    EXPECT_EQ(check.refusal, c.refusal) << c.typed;
  }
}

TEST(RoundedNumber, ReadsTheLeadingNumberAndRoundsHalvesToEven) {
  struct Case {
    const char* text;
    std::optional<long> expected;
  };
  for (const Case& c : {Case{"66", 66}, Case{"  40", 40}, Case{"abc", 0}, Case{"0", 0}, Case{"", 0},
                        Case{"12x", 12}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"27.6", 28}, Case{"-4", -4},
                        Case{"-", 0}, Case{"2E1", 2}, Case{"99999999999", std::nullopt}})
    EXPECT_EQ(roundedNumber(c.text), c.expected) << c.text;
}

TEST(ParameterStepping, ValuesWrapAroundInBothDirections) {
  struct Case {
    int parameter;
    void (*step)(Program&);
    void (*set)(UiFixture&);
    const char* shown;
  };
  const std::vector<Case> cases = {
      {1, previousValue, [](UiFixture& f) { f.settings.driveSpec = "A:"; }, "C:"},
      {1, nextValue, [](UiFixture& f) { f.settings.driveSpec = "C:"; }, "A:"},
      {3, nextValue, [](UiFixture& f) { f.settings.sortKey = SortKey::noSort; }, "Name"},
      {3, previousValue, [](UiFixture& f) { f.settings.sortKey = SortKey::name; }, "No Sort"},
      {4, previousValue, [](UiFixture& f) { f.settings.sortDirection = SortDirection::ascending; }, "Descending"},
      {4, nextValue, [](UiFixture& f) { f.settings.sortDirection = SortDirection::descending; }, "Ascending"},
      {5, nextValue, [](UiFixture& f) { f.settings.outputDevice = OutputDevice::sleeveOnLj3; }, "NonLaser Printer"},
      {5, previousValue, [](UiFixture& f) { f.settings.outputDevice = OutputDevice::nonLaserPrinter; }, "Sleeve on LJ 3"},
      {6, nextValue, [](UiFixture& f) { f.settings.formatNumber = 39; }, "8\xAB x 11 Page"},
      {7, previousValue, [](UiFixture& f) { f.settings.borderStyle = 1; }, "IBM    \xCC\xCD\xCD\xCD\xB9"},
      {7, nextValue, [](UiFixture& f) { f.settings.borderStyle = 5; }, "IBM    \xC7\xC4\xC4\xC4\xB6"},
  };
  for (const Case& c : cases) {
    UiFixture f;
    c.set(f);
    f.prepareValues();
    f.screen.currentParameter = parameterFromNumber(c.parameter);
    c.step(f.program);
    EXPECT_EQ(parameterValueText(f.program, parameterFromNumber(c.parameter)), c.shown) << c.parameter;
  }
}

TEST(ParameterStepping, ScreenDeviceEmptiesFormatAndLinesAndShowsTheStyle) {
  UiFixture f;
  f.draw();
  f.screen.currentParameter = Parameter::outputDevice;
  nextValue(f.program);
  EXPECT_EQ(f.settings.outputDevice, OutputDevice::screen);
  EXPECT_EQ(trimmed(f.row(9, 28, 44)), "Screen");
  EXPECT_EQ(trimmed(f.row(10, 28, 44)), "");
  EXPECT_EQ(trimmed(f.row(11, 28, 44)), "IBM    \u251C\u2500\u2500\u2500\u2524");
  EXPECT_EQ(trimmed(f.row(12, 28, 44)), "");
}

TEST(ParameterStepping, FormatSkipsHiddenRowsAndKeepsItsRowWhenAllAreHidden) {
  UiFixture f;
  f.settings.formatNumber = 8;
  f.settings.formatHidden[9] = true;
  f.settings.formatHidden[10] = true;
  f.settings.linesPerList[11] = 12;
  f.screen.currentParameter = Parameter::format;
  nextValue(f.program);
  EXPECT_EQ(f.settings.formatNumber, 11);
  EXPECT_EQ(parameterValueText(f.program, Parameter::linesPerList), "12");
  previousValue(f.program);
  EXPECT_EQ(f.settings.formatNumber, 8);

  f.settings.formatHidden.fill(true);
  nextValue(f.program);
  previousValue(f.program);
  EXPECT_EQ(f.settings.formatNumber, 8);
}

// The prompt box of a text parameter, typed into through the field.
struct PromptRun : UiFixture {
  void enter(int number) {
    const Parameter parameter = parameterFromNumber(number);
    screen.currentParameter = parameter;
    draw();
    screen.currentParameter = parameter;
    screen.previousParameter = parameter;
    enterParameterText(program);
  }
};

TEST(ParameterPrompt, FileSpecIsNormalisedAndShown) {
  PromptRun f;
  f.console.script(keys::escape);
  f.console.scriptText("  letters.text");
  f.console.script(keys::enter);
  f.enter(2);
  EXPECT_EQ(f.settings.fileSpec, "LETTERS.TEX");
  EXPECT_EQ(parameterValueText(f.program, Parameter::fileSpec), "LETTERS.TEX");
  EXPECT_TRUE(f.screen.fileSpecRedisplay);
  EXPECT_EQ(f.row(20), std::string(80, ' '));  // the prompt box is gone
}

TEST(ParameterPrompt, FileSpecWithADriveIsRefusedWithItsMessage) {
  PromptRun f;
  f.console.script(keys::escape);
  f.console.scriptText("a:*.*");
  f.console.script(keys::enter);
  // No key for the refusal: the script runs out while the message is shown.
  EXPECT_THROW(f.enter(2), ScriptExhausted);
  EXPECT_EQ(trimmed(f.row(21, 6, 75)), "Do not specify a drive here. Use the first item in the parameter list.");
  EXPECT_EQ(f.row(22, 6, 31), "Press any key to continue ");
  EXPECT_EQ(f.console.sounds(), std::vector<int>{1});
}

TEST(ParameterPrompt, RefusedFileSpecOpensAgainWithTheRefusedText) {
  PromptRun f;
  f.console.script(keys::escape);
  f.console.scriptText("\\docs\\*.*");
  f.console.script({keys::enter, Key("x")});  // x closes the message
  f.console.script({keys::home, keys::del, keys::del, keys::del, keys::del, keys::del, keys::del});
  f.console.script(keys::enter);
  f.enter(2);
  EXPECT_EQ(f.settings.fileSpec, "*.*");
  EXPECT_EQ(f.console.sounds(), std::vector<int>{1});
  EXPECT_EQ(f.screen.currentParameter, Parameter::fileSpec);
}

TEST(ParameterPrompt, LinesPerListReadsARoundedNumberForThisFormatOnly) {
  struct Case {
    const char* typed;
    int lines;
  };
  for (const Case& c : {Case{"abc", 28}, Case{"0", 28}, Case{"66", 66}, Case{"40.5", 40}}) {
    PromptRun f;
    f.console.script(keys::escape);
    f.console.scriptText(c.typed);
    f.console.script(keys::enter);
    f.enter(8);
    EXPECT_EQ(f.settings.linesPerList[8], c.lines) << c.typed;
    EXPECT_EQ(f.settings.linesPerList[12], 30) << c.typed;
    EXPECT_EQ(parameterValueText(f.program, Parameter::linesPerList), std::to_string(c.lines)) << c.typed;
  }
}

TEST(ParameterPrompt, LinesPerListPromptNamesTheDefaultAndStartsWithTheValue) {
  PromptRun f;
  f.settings.linesPerList[8] = 40;
  f.prepareValues();
  // No keys: the script runs out while the prompt waits.
  EXPECT_THROW(f.enter(8), ScriptExhausted);
  EXPECT_EQ(f.row(20, 6, 36), "Enter Lines Per List (28) ? 40 ");
  EXPECT_EQ(f.console.cursorColumn(), 36);
}

TEST(ParameterPrompt, LinesPerListOutOfRangeIsRefusedAndAskedAgain) {
  PromptRun f;
  f.console.script(keys::escape);
  f.console.scriptText("1000");
  f.console.script(keys::enter);
  f.console.script(keys::escape);
  f.console.scriptText("50");
  f.console.script(keys::enter);
  f.enter(8);
  EXPECT_EQ(f.settings.linesPerList[8], 50);
  EXPECT_EQ(f.console.sounds(), std::vector<int>{2});
}

TEST(ParameterPrompt, TitleRefusesADoubleQuote) {
  PromptRun f;
  f.console.scriptText("MY \"GAMES\"");
  f.console.script(keys::enter);
  f.enter(9);
  EXPECT_EQ(f.screen.listTitle, "MY GAMES");
  EXPECT_EQ(parameterValueText(f.program, Parameter::listTitle), "MY GAMES");
  EXPECT_EQ(f.console.sounds(), (std::vector<int>{2, 2}));
  EXPECT_TRUE(f.screen.titleRedisplay);
}

TEST(ParameterPrompt, UpFromTheTitleSkipsLinesPerListOnScreenAndDisk) {
  struct Case {
    int device;
    int selected;
  };
  for (const Case& c : {Case{0, 8}, Case{1, 7}, Case{2, 5}}) {
    PromptRun f;
    f.settings.outputDevice = deviceFromNumber(c.device);
    f.prepareValues();
    f.console.script(keys::up);
    f.enter(9);
    EXPECT_EQ(parameterNumber(f.screen.currentParameter), c.selected) << c.device;
    EXPECT_EQ(f.screen.previousParameter, parameterFromNumber(c.selected)) << "highlight moved, device " << c.device;
  }
}

}  // namespace
}  // namespace catlabel
