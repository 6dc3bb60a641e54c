#include "output/screen_listing.h"

#include <gtest/gtest.h>

#include "catalog/directory_walk.h"
#include "catalog/catalog_fixture.h"
#include "catalog/memory_tree.h"
#include "core/number_format.h"

namespace catlabel {
namespace {

using testing::CatalogFixture;
using testing::MemoryTree;

const std::string side = "\xB3";  // border style 2

// A whole screen row holding a box line whose inside (columns 16 to 63) is given.
std::string boxRow(const std::string& inside) {
  std::string padded = inside;
  padded.resize(48, ' ');
  return std::string(14, ' ') + side + padded + side + std::string(16, ' ');
}

std::string headerInside(const std::string& path, long long bytes) {
  std::string inside = " A:" + path;
  inside.resize(28, ' ');
  return inside + formatUsing(bytes, pictures::directoryBytes) + " BYTES";
}

std::string entryInside(const std::string& name, const std::string& size) {
  return "   " + name + std::string(10 - size.size(), ' ') + size + "  05/17/94  10:30:00";
}

std::string fileName(int index) { return "F" + std::to_string(100 + index); }

class ScreenTest : public ::testing::Test, public CatalogFixture {
 protected:
  ScreenTest() { screenRun(); }
  void files(const std::string& path, int count) {
    for (int index = 1; index <= count; ++index) tree.file(path, fileName(index), 1);
  }
  void walk() { scanDirectory(program, tree, listing()); }
  MemoryTree tree;
};

TEST_F(ScreenTest, HeaderAndEntriesInTheBox) {
  program.settings.dateOrder = DateOrder::dayMonthYear;
  program.settings.dateSeparator = ".";
  tree.file("\\", "README.TXT", 1234);
  tree.directory("\\GAMES");
  program.settings.directorySpacing = true;
  walk();
  EXPECT_EQ(console.rowText(1), boxRow(headerInside("\\", 1234)));
  EXPECT_EQ(console.rowText(2), boxRow("   README  .TXT     1,234  17.05.94  10:30:00"));
  EXPECT_EQ(console.rowText(3), boxRow(""));
  EXPECT_EQ(console.rowText(4), boxRow(headerInside("\\GAMES", 0)));
  EXPECT_EQ(console.rowAttributes(2), std::string(80, static_cast<char>(Console::makeAttribute(7, 1))));
  EXPECT_EQ(program.run.lineCount, 4);
}

// Its head, then one box line in the entries' columns, counted as one.
TEST_F(ScreenTest, AnUnreadableDirectorySaysSoInTheBox) {
  tree.file("\\", "README.TXT", 1);
  tree.directory("\\LOCKED").unreadable = true;
  walk();
  EXPECT_EQ(console.rowText(3), boxRow(headerInside("\\LOCKED", 0)));
  EXPECT_EQ(console.rowText(4), boxRow("   ** This directory could not be read **"));
  EXPECT_EQ(console.rowText(5), std::string(80, ' '));
  EXPECT_EQ(program.run.lineCount, 4);
}

TEST_F(ScreenTest, PathsThatReachTheTotalTakeTwoBoxLines) {
  const struct {
    std::string path;
    bool twoLines;
  } cases[] = {
      {"\\" + std::string(24, 'P'), false},  // 25 characters: the total still fits after it
      {"\\" + std::string(25, 'P'), true},
      {"\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABC", true},  // 31 characters
  };
  for (const auto& c : cases) {
    CatalogFixture run;
    run.screenRun();
    MemoryTree drive;
    drive.directory("\\");
    drive.enterDirectory("\\");
    drive.file("\\", "X", 5);
    DirectoryListing listing = readDirectory(run.program, drive);
    listing.dirPath = c.path;
    printDirectory(run.program, run.listing(), listing);
    if (c.twoLines) {
      EXPECT_EQ(run.console.rowText(1), boxRow(" A:" + c.path)) << c.path;
      EXPECT_EQ(run.console.rowText(2), boxRow(std::string(28, ' ') + formatUsing(5, pictures::directoryBytes) + " BYTES"))
          << c.path;
    } else {
      EXPECT_EQ(run.console.rowText(1), boxRow(" A:" + c.path + formatUsing(5, pictures::directoryBytes) + " BYTES"))
          << c.path;
    }
    EXPECT_EQ(run.program.run.lineCount, c.twoLines ? 3 : 2) << c.path;
  }
}

TEST_F(ScreenTest, APathRunningPastTheScreenEdgeStillPutsTheTotalOnABoxLine) {
  const std::string path = "\\" + std::string(62, 'P');  // wraps one character onto the next row
  tree.directory("\\");
  DirectoryListing listing = readDirectory(program, tree);
  listing.dirPath = path;
  printDirectory(program, this->listing(), listing);
  EXPECT_EQ(console.rowText(1), std::string(14, ' ') + side + " A:" + path.substr(0, 62));
  EXPECT_EQ(console.rowText(2), "P" + std::string(62, ' ') + side + std::string(16, ' '));
  EXPECT_EQ(console.rowText(3), boxRow(std::string(28, ' ') + formatUsing(0, pictures::directoryBytes) + " BYTES"));
  EXPECT_EQ(program.run.lineCount, 2);
}

TEST_F(ScreenTest, PausesWhenTheScreenIsFull) {
  files("\\", 30);
  EXPECT_THROW(walk(), ScriptExhausted);  // no key: it waits at the prompt
  EXPECT_EQ(console.rowText(25, 10, 63), pausePromptText);
  EXPECT_EQ(console.rowAttributes(25, 10, 10), std::string(1, static_cast<char>(Console::makeAttribute(14, 1))));
  // The header and 17 entries fill rows 1 to 18 before the prompt.
  EXPECT_EQ(console.rowText(18), boxRow(entryInside(fileName(17) + "        ", "1")));
  EXPECT_EQ(console.rowText(19), std::string(80, ' '));
}

// The first prompt needs 18 lines of this turn and 22 since the last pause,
// whatever the head of the listing has already counted.
TEST(ScreenPause, WaitsForBothCounts) {
  const struct {
    int screenLinesBefore;
    int lastRowBeforePrompt;
  } cases[] = {{0, 22}, {4, 18}, {20, 18}};
  for (const auto& c : cases) {
    CatalogFixture run;
    run.screenRun(c.screenLinesBefore);
    MemoryTree drive;
    for (int index = 1; index <= 30; ++index) drive.file("\\", fileName(index), 1);
    EXPECT_THROW(scanDirectory(run.program, drive, run.listing()), ScriptExhausted) << c.screenLinesBefore;
    EXPECT_EQ(run.console.rowText(25, 10, 63), pausePromptText) << c.screenLinesBefore;
    const int entries = c.lastRowBeforePrompt - 1;
    EXPECT_EQ(run.console.rowText(c.lastRowBeforePrompt), boxRow(entryInside(fileName(entries) + "        ", "1")))
        << c.screenLinesBefore;
    EXPECT_EQ(run.console.rowText(c.lastRowBeforePrompt + 1), std::string(80, ' ')) << c.screenLinesBefore;
  }
}

TEST_F(ScreenTest, AnyKeyAtThePromptGoesOnAndPausesAgain) {
  files("\\", 60);
  console.scriptPause(1000);  // the polls between lines find nothing
  console.script("x");
  EXPECT_THROW(walk(), ScriptExhausted);
  EXPECT_EQ(console.rowText(25, 10, 63), pausePromptText);
  // The first prompt was blanked; 22 more lines came before the second one.
  EXPECT_EQ(console.rowText(24), boxRow(entryInside(fileName(39) + "        ", "1")));
}

TEST_F(ScreenTest, NonstopListsToTheEndWithoutPausing) {
  files("\\", 60);
  tree.file("\\SUB", "LAST", 1);
  console.scriptPause(1000);
  console.script("n");
  walk();
  EXPECT_EQ(program.run.stop, RunStop::nonstop);
  EXPECT_EQ(console.rowText(24), boxRow(entryInside("LAST        ", "1")));
  EXPECT_EQ(console.rowText(25), std::string(80, ' '));
  EXPECT_TRUE(console.sounds().empty());
}

TEST_F(ScreenTest, QuitMidDirectoryListsItToTheEndThenStopsAtTheNextHeader) {
  files("\\", 30);
  tree.file("\\SUB1", "S1", 1);
  tree.file("\\SUB2", "S2", 1);
  keyAtPoll(5, "q");
  walk();
  EXPECT_EQ(console.rowText(23), boxRow(entryInside(fileName(30) + "        ", "1")));
  EXPECT_EQ(console.rowText(24), boxRow(headerInside("\\SUB1", 1)));
  EXPECT_EQ(tree.entered, (std::vector<std::string>{"\\SUB1"}));
  EXPECT_EQ(console.sounds(), (std::vector<int>{9}));
  EXPECT_EQ(program.run.stop, RunStop::stopped);
}

// The last directory below \A ends with the stop pending: going back up ends
// the walk, without the next header or the stop's sound.
TEST_F(ScreenTest, QuitInTheLastDirectoryOfABranchEndsTheWalkOnTheWayUp) {
  tree.directory("\\A");
  files("\\A\\X", 3);
  tree.file("\\B", "B1", 1);
  keyAtPoll(6, "q");  // at X's first entry, after the heads and ends of the root and \A
  walk();
  EXPECT_EQ(console.rowText(6), boxRow(entryInside(fileName(3) + "        ", "1")));
  EXPECT_EQ(console.rowText(7), std::string(80, ' '));
  EXPECT_EQ(tree.entered, (std::vector<std::string>{"\\A", "\\A\\X"}));
  EXPECT_TRUE(console.sounds().empty());
  EXPECT_EQ(program.run.stop, RunStop::stopped);
}

TEST_F(ScreenTest, EscapeAtThePromptListsTheDirectoryToTheEndAndStops) {
  files("\\", 20);
  console.scriptPause(1000);
  console.script(keys::escape);
  walk();
  EXPECT_EQ(program.run.stop, RunStop::stopped);
  EXPECT_EQ(console.rowText(21), boxRow(entryInside(fileName(20) + "        ", "1")));
  EXPECT_EQ(console.rowText(25), std::string(80, ' '));
}

}  // namespace
}  // namespace catlabel
