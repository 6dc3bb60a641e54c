#include "screen/edit_field.h"

#include <gtest/gtest.h>

#include "platform/console/memory_console.h"
#include "ui/parameter_editing.h"

namespace catlabel {
namespace {

// A field on row 20 whose "? " starts in column 27, so that the text starts
// in column 29 and the window reaches column 74 (right edge 75).
// The selector is the main screen's parameter: 2, 8 and 9 start with the text.
struct FieldRun {
  MemoryConsole console;
  FieldOptions options;
  std::string text;
  int selector = 0;

  FieldRun() {
    console.setColour(15, 4);
    console.locate(20, 27);
  }
  FieldEnd run() {
    options.startWithText = selector == 2 || selector == 8 || selector == 9;
    const FieldEnd end = editField(console, text, options);
    if (isParameterNumber(selector)) selector = parameterNumber(selectionAfterField(parameterFromNumber(selector), end));
    return end;
  }
  std::string window() const { return console.rowText(20, 29, 74); }
  int cursorColumn() const { return console.cursorColumn(); }
};

std::string padded(std::string text, std::size_t width = 46) {
  text.resize(width, ' ');
  return text;
}

TEST(EditField, FiftyCharactersScrollTheWindowByFourAndHomeShowsTheStart) {
  const std::string typed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";
  ASSERT_EQ(typed.size(), 50u);
  for (bool home : {false, true}) {
    FieldRun f;
    f.console.scriptText(typed);
    if (home) f.console.script(keys::home);
    f.console.script(keys::enter);
    f.run();
    EXPECT_EQ(f.text, typed);
    EXPECT_EQ(f.console.rowText(20, 27, 28), "? ");
    EXPECT_EQ(f.window(), home ? typed.substr(0, 46) : typed.substr(4)) << home;
    EXPECT_EQ(f.cursorColumn(), home ? 29 : 75) << home;
    EXPECT_EQ(f.console.cell(20, 75).character, ' ');  // nothing is written past the window
  }
}

TEST(EditField, TypingFollowsTheInsertToggle) {
  struct Case {
    bool insertOn;
    const char* expected;
    int firstLine;
  };
  for (const Case& c : {Case{false, "AXC", 7}, Case{true, "AXBC", 4}}) {
    FieldRun f;
    f.text = "ABC";
    f.selector = 2;
    if (c.insertOn) f.console.script(keys::insert);
    f.console.script({keys::home, keys::right});
    f.console.scriptText("X");
    f.console.script(keys::enter);
    f.run();
    EXPECT_EQ(f.text, c.expected) << c.insertOn;
    EXPECT_EQ(f.window(), padded(c.expected)) << c.insertOn;
    EXPECT_EQ(f.console.cursor().firstLine, c.firstLine) << "cursor shape, insert " << c.insertOn;
    EXPECT_TRUE(f.console.cursor().visible);
    EXPECT_EQ(f.console.rowText(25, 71, 76), c.insertOn ? "Insert" : "      ");
  }
}

TEST(EditField, EditingKeys) {
  struct Case {
    const char* name;
    const char* start;
    std::vector<Key> keys;
    const char* expected;
    std::vector<int> sounds;
  };
  const std::vector<Case> cases = {
      {"Backspace after the text", "ABC", {keys::backspace}, "AB", {}},
      {"Backspace at the start", "ABC", {keys::home, keys::backspace}, "ABC", {2}},
      {"Backspace in the middle", "ABC", {keys::left, keys::backspace}, "AC", {}},
      {"Delete the only letter", "A", {keys::home, keys::del}, "", {}},
      {"Delete at the end does nothing", "AB", {keys::del}, "AB", {}},
      {"Delete inside", "ABC", {keys::home, keys::del}, "BC", {}},
      {"Right at the end appends a blank", "AB", {keys::right, Key("Z")}, "AB Z", {}},
      {"Left at the start beeps", "AB", {keys::home, keys::left}, "AB", {2}},
      {"Escape clears and goes on", "OLD", {keys::escape, Key("N")}, "N", {}},
      {"Alt+U turns letters to upper case", "a:\\x", {keys::extended(22)}, "A:\\X", {}},
      {"Control characters are ignored", "AB", {keys::ctrl('B')}, "AB", {}},
      {"End after Home", "AB", {keys::home, keys::end, Key("C")}, "ABC", {}},
  };
  for (const Case& c : cases) {
    FieldRun f;
    f.text = c.start;
    f.selector = 2;
    for (const Key& key : c.keys) f.console.script(key);
    f.console.script(keys::enter);
    f.run();
    EXPECT_EQ(f.text, c.expected) << c.name;
    EXPECT_EQ(f.window(), padded(c.expected)) << c.name;
    EXPECT_EQ(f.console.sounds(), c.sounds) << c.name;
  }
}

TEST(EditField, RightAtTheEndLeavesTheCursorAfterTheBlank) {
  FieldRun f;
  f.text = "AB";
  f.selector = 2;
  f.console.script(keys::right);
  f.console.script(keys::enter);
  f.run();
  EXPECT_EQ(f.text, "AB ");
  EXPECT_EQ(f.cursorColumn(), 32);
}

TEST(EditField, StartsWithTheTextOnlyForTheTextParameters) {
  for (int selector : {0, 1, 2, 8, 9}) {
    FieldRun f;
    f.text = "OLD";
    f.selector = selector;
    f.console.script(keys::enter);
    f.run();
    const bool keeps = selector == 2 || selector == 8 || selector == 9;
    EXPECT_EQ(f.text, keeps ? "OLD" : "") << selector;
    EXPECT_EQ(f.window(), padded(keeps ? "OLD" : "")) << selector;
    EXPECT_EQ(f.cursorColumn(), keeps ? 32 : 29) << selector;
  }
}

TEST(EditField, UpAndDownEndTheEntryAndMoveTheSelector) {
  struct Case {
    int selector;
    Key key;
    int after;
    bool ends;
  };
  for (const Case& c : {Case{9, keys::up, 8, true}, Case{9, keys::down, 1, true}, Case{2, keys::up, 1, true},
                        Case{2, keys::down, 3, true}, Case{8, keys::down, 9, true}, Case{0, keys::up, 0, false}}) {
    FieldRun f;
    f.text = "OLD";
    f.selector = c.selector;
    f.console.script(c.key);
    if (!c.ends) f.console.script(keys::enter);
    f.run();
    EXPECT_EQ(f.selector, c.after) << c.selector;
    EXPECT_EQ(f.console.keysLeft(), 0u) << c.selector;
  }
}

TEST(EditField, EscapeEndsTheEntryWhenTheCallerAsks) {
  FieldRun f;
  f.options.escapeEnds = true;
  f.console.scriptText("AB");
  f.console.script(keys::escape);
  EXPECT_EQ(f.run(), FieldEnd::escape);
  EXPECT_EQ(f.text, "\x1B");
}

TEST(EditField, DeletingInAScrolledWindowPullsTheTextBack) {
  FieldRun f;
  f.text = std::string(50, 'a');
  f.text[0] = 'S';
  f.selector = 2;
  f.console.script({keys::backspace, keys::backspace, keys::backspace});
  f.console.script(keys::enter);
  f.run();
  // 47 characters: the end stays at the window's last column.
  EXPECT_EQ(f.text.size(), 47u);
  EXPECT_EQ(f.window(), std::string(46, 'a'));
  EXPECT_EQ(f.cursorColumn(), 75);
}

TEST(EditField, TheEntryEndsAtTheLengthLimit) {
  FieldRun f;
  f.text = std::string(fieldMaxLength - 1, 'x');
  f.selector = 2;
  f.console.scriptText("y");
  f.run();  // no Enter: the limit ends it
  EXPECT_EQ(f.text.size(), fieldMaxLength);
}

TEST(EditField, LaserModeHandsFunctionKeysToTheHandler) {
  FieldRun f;
  std::vector<int> seen;
  f.options.laserCommandKey = [&](int scanCode, std::string& text) {
    seen.push_back(scanCode);
    if (scanCode == 59) text = "Z";
    return scanCode == 68 ? 999 : 0;
  };
  f.text = "ABC";
  f.console.script({keys::escape, keys::f1, keys::enter, Key("Q"), keys::f10});
  EXPECT_EQ(f.run(), FieldEnd::laserDone);
  EXPECT_EQ(seen, (std::vector<int>{59, 80, 68}));
  EXPECT_EQ(f.text, "Q");  // F1 left "Z" shorter than the cursor: it went to the start
  EXPECT_EQ(f.console.rowText(20, 27, 28), "Q ");  // no "? " in laser mode
}

TEST(EditField, TildeAloneOpensTheNoticeBoxAndEmptiesTheText) {
  FieldRun f;
  f.console.scriptText("~");
  f.console.script(Key("k"));  // closes the box
  f.console.scriptText("A~");
  f.console.script(keys::enter);
  const std::string before = f.console.rowText(9);
  f.run();
  EXPECT_EQ(f.text, "A~");
  EXPECT_EQ(f.console.rowText(9), before);  // the screen under the box is back
}

TEST(EditField, TheNoticeBoxIsFramedYellowOnBlackAndNamesTheVersion) {
  FieldRun f;
  f.console.scriptText("~");
  // No key to close the box: the script runs out while it is shown.
  EXPECT_THROW(f.run(), ScriptExhausted);
  EXPECT_EQ(f.console.rowText(6, 17, 18), "\xD5\xCD");
  EXPECT_EQ(f.console.rowText(12, 62, 63), "\xCD\xBE");
  EXPECT_EQ(f.console.rowText(9, 17, 17), "\xB3");
  EXPECT_EQ(f.console.rowText(11, 29, 50), "VERSION 2.50   4/ 4/92");
  for (int row = 6; row <= 12; ++row)
    for (int column = 17; column <= 63; ++column)
      ASSERT_EQ(f.console.cell(row, column).attribute, 0x0E) << row << "," << column;
}

}  // namespace
}  // namespace catlabel
