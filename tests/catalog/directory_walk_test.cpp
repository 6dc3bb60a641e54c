#include "catalog/directory_walk.h"

#include <gtest/gtest.h>

#include "catalog/catalog_fixture.h"
#include "catalog/memory_tree.h"
#include "core/number_format.h"
#include "output/progress_box.h"

namespace catlabel {
namespace {

using testing::CatalogFixture;
using testing::fileEntryLine;
using testing::MemoryTree;
using Lines = std::vector<std::string>;

std::string fileHeader(const std::string& path, long long bytes) {
  return "A:" + path + std::string(29 - path.size(), ' ') + formatUsing(bytes, pictures::directoryBytes) + " BYTES";
}

class WalkTest : public ::testing::Test, public CatalogFixture {
 protected:
  WalkTest() { fileRun(); }
  Lines walk() {
    scanDirectory(program, tree, listing());
    return fileLines();
  }
  MemoryTree tree;
};

TEST_F(WalkTest, RootThenEachSubdirectoryInNameOrder) {
  tree.file("\\", "B.TXT", 10);
  tree.file("\\", "A.TXT", 20);
  tree.file("\\ZED", "Z.DOC", 3);
  tree.file("\\ALPHA", "ONE", 4);
  EXPECT_EQ(walk(), (Lines{"A:\\                                      30 BYTES",
                           fileEntryLine("A       .TXT", "20"), fileEntryLine("B       .TXT", "10"),
                           fileHeader("\\ALPHA", 4), fileEntryLine("ONE         ", "4"),
                           fileHeader("\\ZED", 3), fileEntryLine("Z       .DOC", "3")}));
  EXPECT_EQ(program.run.totalFiles, 4);
}

TEST_F(WalkTest, DescendingFilesStillVisitSubdirectoriesAscending) {
  program.settings.sortDirection = SortDirection::descending;
  tree.file("\\", "A.TXT", 1);
  tree.file("\\", "B.TXT", 2);
  tree.directory("\\ZED");
  tree.directory("\\ALPHA\\NEW");
  tree.directory("\\ALPHA\\AB");
  tree.directory("\\ALPHA\\A.B");
  const Lines lines = walk();
  EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 3),
            (Lines{fileEntryLine("B       .TXT", "2"), fileEntryLine("A       .TXT", "1")}));
  EXPECT_EQ(tree.entered, (Lines{"\\ALPHA", "\\ALPHA\\A.B", "\\ALPHA\\AB", "\\ALPHA\\NEW", "\\ZED"}));
}

TEST_F(WalkTest, AFileSpecDoesNotLimitTheDirectoriesVisited) {
  program.settings.fileSpec = "*.EXE";
  tree.file("\\", "GAME.EXE", 100);
  tree.file("\\", "README.TXT", 5);
  tree.file("\\DOCS", "MANUAL.TXT", 7);
  tree.file("\\DOCS\\OLD", "OLD.EXE", 9);
  EXPECT_EQ(walk(), (Lines{fileHeader("\\", 100), fileEntryLine("GAME    .EXE", "100"), fileHeader("\\DOCS", 0),
                           fileHeader("\\DOCS\\OLD", 9), fileEntryLine("OLD     .EXE", "9")}));
  EXPECT_EQ(program.run.totalFiles, 2);
}

TEST_F(WalkTest, DirectorySpacingPutsAnEmptyLineBeforeEverySubdirectory) {
  program.settings.directorySpacing = true;
  tree.file("\\", "A", 1);
  tree.directory("\\SUB");
  EXPECT_EQ(walk(), (Lines{fileHeader("\\", 1), fileEntryLine("A           ", "1"), "", fileHeader("\\SUB", 0)}));
}

TEST_F(WalkTest, ArchiveMembersFollowTheirArchiveUnsortedInLowerCase) {
  program.settings.listArchives = true;
  tree.file("\\", "NOTES.TXT", 100);
  tree.file("\\", "ARCHIVE.ZIP", 500).members = {{"README.DOC", {1993, 2, 3, 4, 5, 6, 7000}},
                                                  {"DOCS/INDEX.HTML", {1993, 2, 3, 4, 5, 8, 80}},
                                                  {"ALPHA", {2001, 12, 24, 23, 59, 58, 9}}};
  EXPECT_EQ(walk(), (Lines{fileHeader("\\", 600), fileEntryLine("ARCHIVE .ZIP", "500"),
                           fileEntryLine("readme  .doc", "7,000", "02/03/93", "04:05:06"),
                           fileEntryLine("docs/index.h", "80", "02/03/93", "04:05:08"),
                           fileEntryLine("alpha       ", "9", "12/24/01", "23:59:58"),
                           fileEntryLine("NOTES   .TXT", "100")}));
  EXPECT_EQ(program.run.totalFiles, 2);
}

TEST_F(WalkTest, ControlBytesInMemberNamesNeverReachTheListing) {
  program.settings.listArchives = true;
  tree.file("\\", "ARCHIVE.ZIP", 500).members = {{"\x1B" "E\x0CX\x7F\x82.TXT", {1993, 2, 3, 4, 5, 6, 7}}};
  EXPECT_EQ(walk(), (Lines{fileHeader("\\", 500), fileEntryLine("ARCHIVE .ZIP", "500"),
                           fileEntryLine("_e_x_\x82  .txt", "7", "02/03/93", "04:05:06")}));
}

TEST_F(WalkTest, TheProgressBoxShowsEachEntryAfterItsDirectory) {
  program.settings.listArchives = true;
  tree.file("\\GAMES", "ARCHIVE.ZIP", 500).members = {{"README.DOC", {}}};
  walk();
  EXPECT_EQ(console.rowText(21, 29, 49), progressStopText);
  // The member, in lower case, over the longer archive name before it.
  EXPECT_EQ(console.rowText(20, 6, 26), "A:\\GAMES\\readme.doc  ");
}

TEST_F(WalkTest, MembersAreNotListedWhenArchiveListingIsOff) {
  program.settings.listArchives = false;
  tree.file("\\", "ARCHIVE.ZIP", 500).members = {{"README.DOC", {}}};
  EXPECT_EQ(walk(), (Lines{fileHeader("\\", 500), fileEntryLine("ARCHIVE .ZIP", "500")}));
}

TEST_F(WalkTest, TwoHundredFiftyMembersOfTwoArchivesAreNumberedInOneTable) {
  program.settings.listArchives = true;
  auto fill = [](testing::MemoryFile& archive, int count) {
    for (int index = 0; index < count; ++index)
      archive.members.push_back({"M" + std::to_string(index), FileInfo{1990, 1, 1, 0, 0, 0, 1}});
  };
  fill(tree.file("\\", "A.ZIP", 1), 150);
  fill(tree.file("\\", "B.LZH", 1), 100);
  const DirectoryListing listing = readDirectory(program, tree);
  ASSERT_EQ(listing.entries.size(), 252u);
  EXPECT_EQ(listing.entries[151].name, "B.LZH");
  int expected = 1;
  for (const FileEntry& entry : listing.entries)
    if (entry.memberIndex != 0) {
      EXPECT_EQ(entry.memberIndex, expected++);
    }
  EXPECT_EQ(expected, 251);
  EXPECT_EQ(listing.memberTable.size(), 251u);
}

TEST(MemberTable, EveryMemberIsListedOnEitherSideOfAHundredRows) {
  const struct {
    int members;
  } cases[] = {{200}, {201}, {300}, {301}};
  for (const auto& c : cases) {
    CatalogFixture run;
    run.program.settings.listArchives = true;
    MemoryTree drive;
    auto& archive = drive.file("\\", "A.ZIP", 1);
    for (int index = 0; index < c.members; ++index)
      archive.members.push_back({"M" + std::to_string(index), FileInfo{1990, 1, 1, 0, 0, 0, 1}});
    const DirectoryListing listing = readDirectory(run.program, drive);
    EXPECT_EQ(listing.entries.size(), static_cast<std::size_t>(c.members) + 1) << c.members;
  }
}

TEST_F(WalkTest, AKeyStopsTheWholeWalkAfterTheCurrentLine) {
  tree.file("\\", "R1", 1);
  tree.file("\\", "R2", 1);
  tree.file("\\A", "A1", 1);
  tree.file("\\A", "A2", 1);
  tree.file("\\A", "A3", 1);
  tree.file("\\A\\X", "X1", 1);
  tree.file("\\B", "B1", 1);
  keyAtPoll(4, "x");
  const Lines lines = walk();
  EXPECT_EQ(lines.back(), fileEntryLine("A2          ", "1"));
  EXPECT_EQ(lines.size(), 6u);
  EXPECT_EQ(tree.entered, (Lines{"\\A"}));
  EXPECT_EQ(program.run.stop, RunStop::stopped);
  EXPECT_EQ(console.sounds(), (std::vector<int>{9}));
}

// Listed with its head and one line in the entries' columns, not as an empty
// directory; the walk goes on with the next one.
TEST_F(WalkTest, AnUnreadableDirectorySaysSoBelowItsHead) {
  tree.file("\\", "R1", 1);
  tree.file("\\LOCKED", "SECRET", 5);
  tree.directory("\\LOCKED\\INNER");
  tree.directory("\\LOCKED").unreadable = true;
  tree.file("\\OPEN", "O1", 2);
  EXPECT_EQ(walk(), (Lines{fileHeader("\\", 1), fileEntryLine("R1          ", "1"), fileHeader("\\LOCKED", 0),
                           "    ** This directory could not be read **", fileHeader("\\OPEN", 2),
                           fileEntryLine("O1          ", "2")}));
  EXPECT_EQ(tree.entered, (Lines{"\\LOCKED", "\\OPEN"}));
  EXPECT_EQ(program.run.totalFiles, 2);
}

// A key during that line stops the run as it would after an entry.
TEST_F(WalkTest, AKeyDuringTheUnreadableLineStopsTheWalk) {
  tree.directory("\\A").unreadable = true;
  tree.file("\\B", "B1", 1);
  keyAtPoll(1, "x");
  EXPECT_EQ(walk(), (Lines{fileHeader("\\", 0), fileHeader("\\A", 0), "    ** This directory could not be read **"}));
  EXPECT_EQ(program.run.stop, RunStop::stopped);
}

TEST_F(WalkTest, TotalsBeyondTwoGigabytesAreSummedWhole) {
  tree.file("\\", "A.IMG", 1500000000U);
  tree.file("\\", "B.IMG", 1500000000U);
  tree.file("\\", "C.IMG", 1500000000U);
  // Too wide for the picture, the figure is rounded with its unit in place of "BYTES".
  EXPECT_EQ(walk().front(), "A:\\                                        4.5 GB");
}

TEST_F(WalkTest, NoSortKeepsTheFileSystemOrder) {
  program.settings.sortKey = SortKey::noSort;
  tree.file("\\", "C", 1);
  tree.file("\\", "A", 1);
  tree.file("\\", "B", 1);
  const Lines lines = walk();
  EXPECT_EQ(Lines(lines.begin() + 1, lines.end()),
            (Lines{fileEntryLine("C           ", "1"), fileEntryLine("A           ", "1"),
                   fileEntryLine("B           ", "1")}));
}

TEST_F(WalkTest, LongPathsPutTheTotalOnALineOfItsOwn) {
  const std::string path = "\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABC";  // 31 characters
  ASSERT_EQ(path.size(), 31u);
  tree.directory(path);
  const Lines lines = walk();
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
            (Lines{"A:" + path, std::string(31, ' ') + formatUsing(0, pictures::directoryBytes) + " BYTES"}));
}

}  // namespace
}  // namespace catlabel
