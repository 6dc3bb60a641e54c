// The non-laser code editor on the in-memory console.
#include "config/nonlaser_code_editor.h"

#include <gtest/gtest.h>

#include "core/code_strings.h"
#include "config/config_fixture.h"

namespace catlabel {
namespace {

using namespace catlabel::configtest;

struct CodeEditorRun : UiFixture {
  CodeEditorRun() { setDefaultCodeLists(settings.codes); }
  // Opens list n's entry, clears the field (Esc), types the line and ends it.
  void typeList(char list, std::string_view line) {
    console.script({Key(1, list), keys::escape});
    console.scriptText(line);
    console.script(keys::enter);
  }
  void run(std::initializer_list<Key> last = {keys::f10}) {
    for (const Key& key : last) console.script(key);
    runNonLaserCodeEditor(program);
  }
  const std::vector<int>& list(int n) const { return settings.codes.codeLists[static_cast<std::size_t>(n - 1)]; }
};

TEST(NonLaserCodeEditor, TheScreenShowsTheListsAndTheirKeys) {
  CodeEditorRun f;
  f.run();
  EXPECT_EQ(f.row(3, 19, 60), lowerHalfBlocks(42));
  EXPECT_EQ(f.attr(3, 19), redOnBlue);
  EXPECT_EQ(f.row(4, 21, 50), "        NONLASER PRINTER CODES");
  EXPECT_EQ(f.attr(4, 29), yellowOnRed);
  EXPECT_EQ(f.row(6, 21, 59), "1 - Compressed ON      15              ");
  EXPECT_EQ(f.row(7, 21, 59), "2 - 8 Lines per Inch   27, 48          ");
  EXPECT_EQ(f.row(9, 21, 59), "4 - 6 Lines per Inch   27, 50          ");
  EXPECT_EQ(f.attr(7, 44), whiteOnRed);
  EXPECT_EQ(f.row(15, 21, 54), "    F10 - Quit and Use these Codes");
  EXPECT_EQ(f.attr(16, 21), blackOnRed);
  EXPECT_EQ(f.row(16, 21, 58), doubleRule(38));
  EXPECT_EQ(f.attr(4, 61), blackOnBlue);
  EXPECT_FALSE(f.console.cursor().visible);
}

TEST(NonLaserCodeEditor, ATypedLineBecomesTheListAndItsText) {
  CodeEditorRun f;
  f.typeList('1', "27 , 48");
  f.typeList('3', "");
  f.typeList('4', "300,12");
  f.run();
  EXPECT_EQ(f.list(1), (std::vector<int>{27, 0, 48}));
  EXPECT_EQ(f.list(3), std::vector<int>{});
  EXPECT_EQ(f.settings.codes.codeListText[2], "");
  EXPECT_EQ(f.list(4), std::vector<int>{12});
  EXPECT_EQ(f.settings.codes.nonLaserBefore, std::string("\x1B\x00\x30\x1B\x30", 5));
  EXPECT_EQ(f.settings.codes.nonLaserAfter, "\x0C");
  EXPECT_EQ(f.row(6, 43, 59), " 27, 0, 48       ");
  EXPECT_EQ(f.row(8, 43, 59), std::string(17, ' '));
  EXPECT_EQ(f.console.sounds(), std::vector<int>{3});
}

TEST(NonLaserCodeEditor, TheEntryOffersTheWholeTextWhileTheListShowsSeventeenCharacters) {
  CodeEditorRun f;
  f.settings.codes.codeLists[1] = {27, 38, 100, 101, 102, 103};
  rebuildCodeStrings(f.settings.codes);
  ASSERT_EQ(f.settings.codes.codeListText[1], " 27, 38, 100, 101, 102, 103");
  EXPECT_THROW(
      {
        f.console.script(Key("2"));
        runNonLaserCodeEditor(f.program);
      },
      ScriptExhausted);
  EXPECT_EQ(f.row(7, 43, 60), " 27, 38, 100, 101 ");
  EXPECT_EQ(f.row(17, 22, 57), "Enter the codes for 8 Lines per Inch");
  EXPECT_EQ(f.row(18, 24, 53), "?  27, 38, 100, 101, 102, 103 ");
  EXPECT_TRUE(f.console.cursor().visible);
}

TEST(NonLaserCodeEditor, RestoresTheListsOfItsOpeningAfterDefaultsAndClearing) {
  CodeEditorRun f;
  f.settings.codes.codeLists = {std::vector<int>{1, 2, 3}, std::vector<int>{}, std::vector<int>{9}, std::vector<int>{4}};
  rebuildCodeStrings(f.settings.codes);
  const NonLaserCodes opened = f.settings.codes;
  f.typeList('2', "5,6");
  f.console.script(Key("d"));
  f.console.script(Key("C"));
  f.run({Key("r"), keys::escape});
  EXPECT_EQ(f.settings.codes.codeLists, opened.codeLists);
  EXPECT_EQ(f.settings.codes.codeListText, opened.codeListText);
  EXPECT_EQ(f.settings.codes.nonLaserBefore, opened.nonLaserBefore);
}

TEST(NonLaserCodeEditor, DefaultsAndClearingShowAtOnceAndOtherKeysAreIgnored) {
  for (const Key& leave : {keys::f10, keys::escape}) {
    CodeEditorRun f;
    f.console.script({Key("c"), Key("x"), keys::f1});
    f.run({leave});
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(f.list(n), std::vector<int>{});
    EXPECT_EQ(f.row(7, 43, 59), std::string(17, ' '));
  }
  CodeEditorRun f;
  f.console.script({Key("C"), Key("D")});
  f.run();
  EXPECT_EQ(f.list(2), (std::vector<int>{27, 48}));
  EXPECT_EQ(f.row(7, 43, 49), " 27, 48");
}

TEST(NonLaserCodeEditor, AnOverflowingCodeIsStoredAsZeroWithoutAnErrorBox) {
  CodeEditorRun f;
  f.typeList('1', "27, 123456789012345678901234567890");
  f.run();
  EXPECT_EQ(f.list(1), (std::vector<int>{27, 0}));
  EXPECT_EQ(f.console.keysLeft(), 0u);
}

}  // namespace
}  // namespace catlabel
