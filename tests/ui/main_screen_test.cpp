#include "ui/main_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "ui/ui_fixture.h"

namespace catlabel {
namespace {

using namespace catlabel::uitest;

std::vector<std::string> goldenRows(const std::string& name) {
  std::ifstream in(std::string(CATLABEL_SOURCE_DIR) + "/tests/fixtures/" + name);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

TEST(MainScreen, DefaultScreenMatchesTheGoldenDump) {
  UiFixture f;
  f.draw();
  const std::vector<std::string> golden = goldenRows("main_screen_default.txt");
  ASSERT_EQ(golden.size(), 25u);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(f.row(r), golden[r - 1]) << "row " << r;
}

TEST(MainScreen, DefaultScreenColours) {
  UiFixture f;
  f.draw();
  EXPECT_TRUE(f.allAttr(1, 1, 80, greyOnBlue));
  EXPECT_TRUE(f.allAttr(2, 5, 75, redOnBlue));
  EXPECT_TRUE(f.allAttr(3, 76, 77, blackOnBlue));
  EXPECT_TRUE(f.allAttr(3, 33, 47, yellowOnRed));
  EXPECT_TRUE(f.allAttr(4, 7, 73, blackOnRed));
  // The highlighted line of parameter 1, its blank marker, and a plain line.
  EXPECT_EQ(f.attr(5, 5), whiteOnRed);
  EXPECT_TRUE(f.allAttr(5, 6, 26, redOnGrey));
  EXPECT_TRUE(f.allAttr(6, 6, 18, whiteOnRed));
  for (int r = 5; r <= 12; ++r) EXPECT_EQ(f.attr(r, 28), yellowOnRed) << r;
  // The key marks over their letters, the rest of a menu line white.
  EXPECT_EQ(f.attr(5, 55), yellowOnRed);  // H of HELP
  EXPECT_EQ(f.attr(5, 67), yellowOnRed);  // a of Space
  EXPECT_EQ(f.attr(5, 56), whiteOnRed);
  EXPECT_EQ(f.attr(13, 58), yellowOnRed);  // Q of Quit
  EXPECT_TRUE(f.allAttr(5, 71, 73, yellowOnRed));
  EXPECT_EQ(f.attr(8, 52), whiteOnRed);
  EXPECT_TRUE(f.allAttr(14, 11, 74, yellowOnRed));
  // The shadow: right of the panel and under it.
  for (int r = 4; r <= 15; ++r) EXPECT_TRUE(f.allAttr(r, 76, 77, greyOnBlack)) << r;
  EXPECT_TRUE(f.allAttr(15, 7, 77, greyOnBlack));
  EXPECT_EQ(f.attr(15, 6), greyOnBlue);
  EXPECT_TRUE(f.allAttr(23, 6, 65, whiteOnBlue));
  // Row 24: the written fields only; the gaps keep the screen's colour.
  for (auto [from, to] : {std::pair{6, 13}, {20, 22}, {28, 46}, {49, 58}, {62, 65}})
    EXPECT_TRUE(f.allAttr(24, from, to, whiteOnBlue)) << from;
  EXPECT_EQ(f.attr(24, 14), greyOnBlue);
  EXPECT_TRUE(f.allAttr(25, 1, 66, whiteOnBlue));
}

TEST(MainScreen, TheVersionLineIsShownOnTheFirstDrawingOnly) {
  UiFixture f;
  f.draw();
  EXPECT_NE(f.row(25, 1, 66), std::string(66, ' '));
  f.draw();
  EXPECT_EQ(f.row(25), std::string(80, ' '));
}

TEST(MainScreen, ArrowMarkerFollowsTheHighlight) {
  UiFixture f;
  f.settings.arrowMarker = true;
  f.draw();
  EXPECT_EQ(f.row(5, 5, 5), "\u2192");
  f.screen.previousParameter = Parameter::diskDrive;
  f.screen.currentParameter = Parameter::sortKey;
  highlightParameter(f.program);
  EXPECT_EQ(f.row(5, 5, 26), "  1 - Disk Drive      ");
  EXPECT_TRUE(f.allAttr(5, 5, 26, whiteOnRed));
  EXPECT_EQ(f.row(7, 5, 26), "\u2192 3 - Sort Files by   ");
  EXPECT_TRUE(f.allAttr(7, 6, 26, redOnGrey));
  EXPECT_EQ(f.screen.previousParameter, Parameter::sortKey);
}

TEST(MainScreen, AShorterValueLeavesNoTraceOfTheLongerOne) {
  UiFixture f;
  f.settings.formatNumber = 15;
  f.prepareValues();
  f.draw();
  EXPECT_EQ(f.row(10, 28, 44), "5\u00BC 2 & Date Lab  ");
  f.settings.formatNumber = 8;
  showValue(f.program, Parameter::format);
  EXPECT_EQ(f.row(10, 28, 44), "5\u00BC Normal        ");
  EXPECT_EQ(f.screen.valueLengths[6], 9);
}

TEST(MainScreen, DeviceDecidesTheFormatValues) {
  struct Case {
    int device;
    int format;
    const char* format6;
    const char* border7;
    const char* lines8;
  };
  const std::vector<Case> cases = {
      {2, 8, "", "", ""},                                 // Disk
      {1, 9, "", "IBM    \u251C\u2500\u2500\u2500\u2524", ""},  // Screen shows the style even unbordered
      {0, 9, "5\u00BC Norm Label", "Not with \u2191 Fmt", "7"},
      {3, 8, "5\u00BC Normal", "IBM    \u251C\u2500\u2500\u2500\u2524", "28"},
  };
  for (const Case& c : cases) {
    UiFixture f;
    f.draw();
    f.settings.outputDevice = deviceFromNumber(c.device);
    f.settings.formatNumber = c.format;
    refreshDeviceValues(f.program);
    EXPECT_EQ(f.row(9, 28, 44), (std::string(deviceSpec(deviceFromNumber(c.device)).name) + std::string(17, ' ')).substr(0, 17));
    auto trimmed = [&](int r) {
      std::string text = f.row(r, 28, 44);
      return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(trimmed(10), c.format6) << c.device;
    EXPECT_EQ(trimmed(11), c.border7) << c.device;
    EXPECT_EQ(trimmed(12), c.lines8) << c.device;
  }
}

TEST(MainScreen, TitleFieldShowsSixtyFourColumns) {
  UiFixture f;
  f.draw();
  f.screen.listTitle = std::string(60, 'L') + "0123456789";
  showTitleValue(f.program);
  EXPECT_EQ(f.row(14, 11, 74), std::string(60, 'L') + "0123");
  EXPECT_EQ(f.row(14, 75, 75), " ");
  EXPECT_EQ(f.screen.valueLengths[9], 70);
  f.screen.listTitle = "ABC";
  showTitleValue(f.program);
  EXPECT_EQ(f.row(14, 11, 74), "ABC" + std::string(61, ' '));
}

TEST(MainScreen, HiddenFormatInfoLeavesRows23And24Blank) {
  UiFixture f;
  f.settings.hideFormatInfo = true;
  f.draw();
  EXPECT_EQ(f.row(23), std::string(80, ' '));
  EXPECT_EQ(f.row(24), std::string(80, ' '));
}

TEST(MainScreen, FormatInfoLineBySizeAndKind) {
  struct Case {
    int format;
    const char* line;  // columns 6 to 75
  };
  const std::vector<Case> cases = {
      {1, " 8\u00BD x 11       1      Name Size Date Time               Page"},
      {2, "3\u00BD\" Disk       1      Name Size Date Time  Compressed   List"},
      {7, "3\u00BD\" Disk       2           Name Date       Compressed   Label - AVERY"},
      {9, "5\u00BC\" Disk       1      Name Size Date Time               Label"},
      {24, "3\u00BD\" Disk       3             Name          Compressed   List"},
  };
  for (const Case& c : cases) {
    UiFixture f;
    f.settings.formatNumber = c.format;
    f.draw();
    std::string expected = c.line;
    std::string shown = f.row(24, 6, 75);
    EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), expected) << c.format;
  }
}

}  // namespace
}  // namespace catlabel
