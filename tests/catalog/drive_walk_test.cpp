// The walk over fixture trees mapped as a drive, through the disk services.
#include <gtest/gtest.h>

#include "catalog/program_disk.h"
#include "catalog_fixture.h"
#include "platform/disk_fixture.h"

namespace catlabel {
namespace {

using Lines = std::vector<std::string>;

class DriveWalkTest : public ::testing::Test, public testing::CatalogFixture {
 protected:
  DriveWalkTest() { fileRun(); }
  Lines walk() {
    disk.mapDrive('A', root.path());
    disk.setDrive("A:");
    disk.changeDir("\\");
    scanDirectory(program, listing(), Step::runReportFile);
    return fileLines();
  }
  static Lines headers(const Lines& lines) {
    Lines found;
    for (const std::string& line : lines)
      if (line.rfind("A:", 0) == 0) found.push_back(line.substr(0, line.find(' ')));
    return found;
  }
  testing::TempDir root;
};

TEST_F(DriveWalkTest, DepthFirstInNameOrderSkippingHiddenDirectories) {
  root.file("B.TXT", "bb");
  root.file("A.TXT", "a");
  root.file(".profile", "hidden file");
  root.file("ZED/Z.TXT", "z");
  root.file("ALPHA/ONE.TXT", "1");
  root.file("ALPHA/DEEP/TWO.TXT", "2");
  root.file(".git/config", "x");
  const Lines lines = walk();
  EXPECT_EQ(headers(lines), (Lines{"A:\\", "A:\\ALPHA", "A:\\ALPHA\\DEEP", "A:\\ZED"}));
  EXPECT_EQ(lines[1].substr(0, 16), "    A       .TXT");
  EXPECT_EQ(lines[2].substr(0, 16), "    B       .TXT");
  EXPECT_EQ(program.run.totalFiles, 6);  // the hidden file is listed
  EXPECT_EQ(disk.currentDir(), "\\ZED");
}

// A drive path holds at most 64 characters, so a host directory nested
// deeper cannot be entered: the walk goes on without it.
TEST_F(DriveWalkTest, ADirectoryBeyondTheLongestDrivePathIsLeftOut) {
  const std::string deep = "AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF/GGGGGGGG";  // 63 characters as a drive path
  root.file(deep + "/IN.TXT", "1");
  root.file(deep + "/HHHHHHHH/LOST.TXT", "2");
  root.file("ZED/Z.TXT", "z");
  const Lines found = headers(walk());
  EXPECT_EQ(found.size(), 9u);  // the root, A to G, ZED
  EXPECT_EQ(found.back(), "A:\\ZED");
  EXPECT_EQ(program.run.totalFiles, 2);  // IN.TXT and Z.TXT

  screenRun();
  program.run.quitFlag = "N";  // nonstop
  program.run.totalFiles = 0;
  walk();
  EXPECT_EQ(program.run.totalFiles, 2);
  EXPECT_EQ(disk.currentDir(), "\\ZED");
}

TEST_F(DriveWalkTest, ZipMembersFollowTheirArchive) {
  if (std::system("command -v zip >/dev/null 2>&1") != 0) GTEST_SKIP() << "zip is not installed";
  root.file("zeta.txt", "zzzz");
  root.file("alpha.txt", "aa");
  root.file("NOTES.TXT", "notes");
  ASSERT_EQ(std::system(("cd " + root.path() + " && zip -q ARCHIVE.ZIP zeta.txt alpha.txt && rm zeta.txt alpha.txt")
                            .c_str()),
            0);
  program.settings.listArchives = 0;
  const Lines lines = walk();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].substr(0, 16), "    ARCHIVE .ZIP");
  EXPECT_EQ(lines[2].substr(0, 26), "    zeta    .txt         4");
  EXPECT_EQ(lines[3].substr(0, 26), "    alpha   .txt         2");
  EXPECT_EQ(lines[4].substr(0, 16), "    NOTES   .TXT");
  EXPECT_EQ(program.run.totalFiles, 2);
}

}  // namespace
}  // namespace catlabel
