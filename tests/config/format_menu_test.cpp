// The format menu: its three columns, the cursor jumps, the marks and the
// format chosen on closing.
#include "config/format_menu.h"

#include <gtest/gtest.h>

#include "config/config_fixture.h"

namespace catlabel {
namespace {

using namespace catlabel::configtest;

struct FormatMenuRun : UiFixture {
  explicit FormatMenuRun(int format = 8) { settings.formatNumber = format; }
  void run(std::initializer_list<Key> keys, const Key& close = keys::escape) {
    for (const Key& key : keys) console.script(key);
    console.script(close);
    runFormatMenu(program);
  }
  void hideAllBut(std::initializer_list<int> offered) {
    for (int row = 1; row <= program.formats.formatCount; ++row) settings.formatHidden[row] = true;
    for (int row : offered) settings.formatHidden[row] = false;
  }
  int hidden() const {
    int count = 0;
    for (int row = 1; row <= program.formats.formatCount; ++row) count += settings.formatHidden[row];
    return count;
  }
};

TEST(FormatMenu, CursorJumps) {
  struct Case {
    Key key;
    int from, to;
  };
  const std::vector<Case> cases = {
      {keys::left, 5, 31},   {keys::right, 30, 4},  {keys::right, 20, 33}, {keys::left, 13, 39},
      {keys::left, 14, 1},   {keys::right, 13, 26}, {keys::right, 27, 1},  {keys::left, 39, 26},
      {keys::up, 1, 39},     {keys::down, 39, 1},   {keys::up, 20, 19},    {keys::home, 20, 1},
      {keys::end, 20, 39},   {Key("x"), 20, 20},
  };
  for (const Case& c : cases) EXPECT_EQ(formatMenuMove(c.key, c.from, 39), c.to) << c.from;
  EXPECT_EQ(formatsPerColumn(39), 13);
}

TEST(FormatMenu, TheScreenHoldsThreeColumnsAndTheCurrentFormatHighlighted) {
  FormatMenuRun f(14);
  f.settings.formatHidden[2] = true;
  f.run({}, keys::f10);
  EXPECT_EQ(f.row(2, 10, 72), lowerHalfBlocks(63));
  EXPECT_EQ(f.row(3, 30, 50), "Configure Format Menu");
  EXPECT_EQ(f.row(4, 12, 70), doubleRule(59));
  EXPECT_EQ(f.row(18, 12, 70), doubleRule(59));
  EXPECT_EQ(f.row(5, 12, 25), "\u2666 8\u00BD x 11 Page");
  EXPECT_EQ(f.row(6, 12, 26), "  3\u00BD Compressed") << "a hidden format has no mark";
  EXPECT_EQ(f.row(17, 52, 66), "\u2666 Page 6 Across");
  // Format 14 is the first of the second column, under the cursor.
  EXPECT_EQ(f.row(5, 30, 49), "  \u2666 5\u00BC 2 & Date     ");
  EXPECT_EQ(f.attr(5, 31), redOnGrey);
  EXPECT_EQ(f.attr(5, 49), redOnGrey);
  EXPECT_EQ(f.attr(5, 30), whiteOnRed);
  EXPECT_EQ(f.row(19, 22, 58), "Select or Deselect with the Space Bar");
  EXPECT_EQ(f.row(20, 32, 49), "F10 or ESC to Quit");
  EXPECT_EQ(f.settings.formatNumber, 14);
}

TEST(FormatMenu, SpaceMarksAndMovesOnButKeepsOneFormatOffered) {
  FormatMenuRun f(1);
  std::vector<Key> spaces(38, Key(" "));
  for (const Key& key : spaces) f.console.script(key);
  f.run({Key(" ")}, keys::enter);
  EXPECT_EQ(f.hidden(), 38);
  EXPECT_FALSE(f.settings.formatHidden[39]);
  EXPECT_EQ(f.console.sounds(), std::vector<int>{7}) << "the last offered format stays";
  EXPECT_EQ(f.settings.formatNumber, 39);
  EXPECT_EQ(f.row(17, 50, 54), "  \u2666 P");
}

TEST(FormatMenu, SpaceOnAHiddenFormatOffersItAgainAndMovesDown) {
  FormatMenuRun f(39);
  f.settings.formatHidden[39] = true;
  f.run({Key(" ")});
  EXPECT_FALSE(f.settings.formatHidden[39]);
  EXPECT_EQ(f.settings.formatNumber, 1) << "the cursor went on to row 1";
  EXPECT_EQ(f.row(17, 52, 52), "\u2666");
  EXPECT_EQ(f.attr(17, 53), whiteOnRed);
}

TEST(FormatMenu, ClosingOnAHiddenFormatChoosesAnOfferedOne) {
  struct Case {
    std::vector<int> offered;
    int cursor, chosen;
  };
  for (const Case& c : std::vector<Case>{{{5, 12, 30}, 7, 12}, {{5, 12, 30}, 31, 30}, {{5, 12, 30}, 30, 30},
                                         {{5}, 39, 5}, {{39}, 1, 39}}) {
    FormatMenuRun f(c.cursor);
    for (int row = 1; row <= 39; ++row) f.settings.formatHidden[row] = true;
    for (int row : c.offered) f.settings.formatHidden[row] = false;
    EXPECT_EQ(formatAfterClosing(f.settings, c.cursor, 39), c.chosen) << c.cursor;
    f.run({});
    EXPECT_EQ(f.settings.formatNumber, c.chosen) << c.cursor;
  }
}

TEST(FormatMenu, MSwitchesTheArrowBesideTheCurrentFormat) {
  for (int marker : {0, 1}) {
    FormatMenuRun f(20);
    f.settings.arrowMarker = marker;
    f.run({keys::down, Key("m"), keys::down});
    EXPECT_EQ(f.settings.arrowMarker, marker ^ 1);
    EXPECT_EQ(f.row(13, 30, 30), marker == 0 ? "\u2192" : " ") << "row 22";
    EXPECT_EQ(f.row(12, 30, 30), " ") << "row 21 lost the arrow";
    EXPECT_EQ(f.settings.formatNumber, 22);
  }
}

TEST(FormatMenu, TheMainScreenShowsTheChosenFormatAfterF7AndThroughTheMenu) {
  for (const std::vector<Key>& open : {std::vector<Key>{keys::extended(scanCode::f7)}, std::vector<Key>{Key("c"), Key("3")}}) {
    UiFixture f;
    f.draw();
    for (const Key& key : open) f.console.script(key);
    f.console.script({keys::right, keys::escape});
    commandTurn(f.program);
    EXPECT_EQ(f.settings.formatNumber, 21);
    EXPECT_EQ(f.row(10, 28, 42), "5\u00BC 4 & Size Lab");
    EXPECT_EQ(f.row(11, 28, 41), "Not with \u2191 Fmt") << "a label format has no border";
  }
}

}  // namespace
}  // namespace catlabel
