// The configuration menu: its items and values, the date format stepping,
// the toggles, the number of lines to skip and the screens it opens.
#include "config/configuration_menu.h"

#include <gtest/gtest.h>

#include "core/settings_fields.h"

#include "config/config_fixture.h"

namespace catlabel {
namespace {

using namespace catlabel::configtest;

struct MenuRun : UiFixture {
  // The keys, then a closing key, for one opening of the menu.
  void run(std::initializer_list<Key> keys, const Key& close = Key("q")) {
    for (const Key& key : keys) console.script(key);
    console.script(close);
    runConfigurationMenu(program);
  }
};

TEST(ConfigurationMenu, TheItemsAndTheirValues) {
  MenuRun f;
  f.settings.printFileNames = false;
  f.settings.labelGapSkipLines = 3;
  f.run({});
  EXPECT_EQ(f.row(3, 22, 58), lowerHalfBlocks(37));
  EXPECT_EQ(f.row(4, 34, 46), "CONFIGURATION");
  EXPECT_EQ(f.attr(4, 34), yellowOnRed);
  EXPECT_EQ(f.row(5, 24, 56), doubleRule(33));
  EXPECT_EQ(f.row(6, 24, 55), "1 - NonLaser Printer Codes    F5");
  EXPECT_EQ(f.row(9, 24, 55), "4 - Date Format         MM/DD/YY");
  EXPECT_EQ(f.attr(9, 47), whiteOnRed);
  EXPECT_EQ(f.attr(9, 48), yellowOnRed);
  EXPECT_EQ(f.row(10, 24, 55), "5 - Download a Font           F3");
  EXPECT_EQ(f.row(11, 24, 56), "6 - Print Total Space at TOP  Yes");
  EXPECT_EQ(f.row(12, 24, 56), "7 - Print Date-Time at TOP    No ") << "1 means Yes for this option";
  EXPECT_EQ(f.row(13, 24, 56), "8 - Print Date-Time at BOTTOM Yes");
  EXPECT_EQ(f.row(14, 24, 56), "9 - Lines to skip at label gap 3 ");
  EXPECT_EQ(f.row(15, 24, 56), "A - Line under Title & Label  No ");
  EXPECT_EQ(f.row(17, 24, 56), "C - Print File Names          No ");
  EXPECT_EQ(f.row(19, 33, 47), "Select [Quit]? ");
  EXPECT_EQ(f.attr(19, 33), yellowOnRed);
  EXPECT_FALSE(f.console.cursor().visible);
}

TEST(ConfigurationMenu, TheDateFormatStepsRoundAllNine) {
  MenuRun f;
  const char* shown[] = {"MM/DD/YY", "DD/MM/YY", "YY/MM/DD", "MM-DD-YY", "DD-MM-YY",
                         "YY-MM-DD", "MM.DD.YY", "DD.MM.YY", "YY.MM.DD"};
  for (int step = 1; step <= 9; ++step) {
    f.run({Key("4")});
    const int format = step % 9;
    EXPECT_EQ(f.settings.dateFormat, format);
    EXPECT_EQ(f.settings.dateSeparator, std::string(1, shown[format][2]));
    EXPECT_EQ(f.settings.dateOrder, static_cast<DateOrder>(format % 3));
    EXPECT_EQ(f.row(9, 48, 55), shown[format]);
  }
}

TEST(ConfigurationMenu, EachToggleFlipsItsOwnOption) {
  struct Case {
    Key key;
    std::string_view field;
    int row;
    const char* shownAfter;
  };
  const std::vector<Case> cases = {{Key("6"), "totalSpaceAtTop", 11, "No "},
                                   {Key("7"), "dateTimeAtTop", 12, "Yes"},
                                   {Key("8"), "dateTimeAtBottom", 13, "No "},
                                   {Key("a"), "titleUnderline", 15, "Yes"},
                                   {Key("B"), "blankLineAtTop", 16, "Yes"},
                                   {Key("c"), "printFileNames", 17, "No "}};
  // As CATLABEL.PRM writes the option.
  const auto stored = [](const CatalogSettings& settings, std::string_view field) {
    return fieldNumber(settings, settingsField(field));
  };
  for (const Case& c : cases) {
    MenuRun f;
    const CatalogSettings before = f.settings;
    f.run({c.key});
    EXPECT_EQ(stored(f.settings, c.field), 1) << c.row;
    EXPECT_EQ(f.row(c.row, 54, 56), c.shownAfter) << c.row;
    for (const Case& other : cases) {
      if (other.field == c.field) continue;
      EXPECT_EQ(stored(f.settings, other.field), stored(before, other.field)) << c.row;
    }
    f.run({c.key});
    EXPECT_EQ(stored(f.settings, c.field), 0) << c.row;
  }
}

TEST(ConfigurationMenu, LinesToSkipTakesAWholeNumberAndNoneBelowZero) {
  struct Case {
    const char* typed;
    int stored;
    std::vector<int> sounds;
  };
  for (const Case& c : std::vector<Case>{{"-3", 0, {}}, {"2", 2, {}}, {"", 0, {}}, {"x\r2", 2, {2}},
                                         {"99999\r7", 7, {2}}, {"2.5", 2, {}}}) {
    MenuRun f;
    f.settings.labelGapSkipLines = 5;
    f.console.script(Key("9"));
    f.console.scriptText(c.typed);
    f.console.script(keys::enter);
    f.console.script(Key("6"));
    f.run({});
    EXPECT_EQ(f.settings.labelGapSkipLines, c.stored) << c.typed;
    EXPECT_EQ(f.console.sounds(), c.sounds) << c.typed;
    EXPECT_EQ(f.row(14, 54, 56), " " + std::to_string(c.stored) + " ") << c.typed;
    EXPECT_FALSE(f.settings.totalSpaceAtTop) << "the menu goes on after the number";
  }
}

TEST(ConfigurationMenu, TheNumberIsTypedWhereItStood) {
  MenuRun f;
  f.settings.labelGapSkipLines = 12345;
  f.console.script(Key("9"));
  f.console.scriptText("4");
  EXPECT_THROW(runConfigurationMenu(f.program), ScriptExhausted);
  EXPECT_EQ(f.row(14, 24, 58), "9 - Lines to skip at label gap? 4  ");
  EXPECT_TRUE(f.console.cursor().visible);
}

TEST(ConfigurationMenu, ClosingKeysChangeNothing) {
  for (const Key& key : {Key("x"), keys::f1, keys::enter, keys::escape, keys::f10, Key("q"), Key("Q")}) {
    MenuRun f;
    f.console.script(key);
    runConfigurationMenu(f.program);
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_EQ(f.settings.dateFormat, 0);
    EXPECT_TRUE(f.settings.totalSpaceAtTop);
  }
}

TEST(ConfigurationMenu, ANumberOrItsFunctionKeyOpensTheScreenAndTheMenuCloses) {
  struct Case {
    Key key;
    int titleRow, titleColumn;
    const char* title;
  };
  const std::vector<Case> cases = {
      {Key("1"), 4, 29, "NONLASER PRINTER CODES"}, {keys::extended(scanCode::f5), 4, 29, "NONLASER PRINTER CODES"},
      {Key("2"), 3, 30, "LASER COMMAND SETUP"},    {keys::extended(scanCode::f6), 3, 30, "LASER COMMAND SETUP"},
      {Key("3"), 3, 30, "Configure Format Menu"},  {keys::extended(scanCode::f7), 3, 30, "Configure Format Menu"},
      {Key("5"), 7, 20, "File A:\\CATLABEL.FNT was not found"},
      {keys::extended(scanCode::f3), 7, 20, "File A:\\CATLABEL.FNT was not found"},
  };
  for (const Case& c : cases) {
    MenuRun f;
    f.console.script(c.key);
    f.console.script(keys::f10);  // leaves the screen (or is the key after the message)
    runConfigurationMenu(f.program);
    EXPECT_EQ(f.row(c.titleRow, c.titleColumn, c.titleColumn + static_cast<int>(std::string(c.title).size()) - 1),
              c.title);
    EXPECT_EQ(f.console.keysLeft(), 0u) << c.title;
  }
}

}  // namespace
}  // namespace catlabel
