#include <gtest/gtest.h>

#include <filesystem>

#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"

namespace catlabel {
namespace {

using testing::TempDir;

// T: holds README, COMMAND.COM, a hidden file, the plain sub-directory
// GAMES (with GAME.EXE) and the hidden directory .git.
class DiskListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.file("README", "hello");
    dir.file("COMMAND.COM", std::string(1234, 'x'));
    dir.file(".profile", "hidden");
    dir.file("GAMES/GAME.EXE", "MZ");
    dir.file("GAMES/NOTES.TXT", "");
    dir.file(".git/config", "");
    disk.mapDrive('T', dir.path());
    disk.setDrive("T:");
  }
  std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  }
  TempDir dir;
  DiskServices disk;
};

TEST_F(DiskListingTest, FilesIncludeHiddenOnesAndSubdirsOnlyPlainOnes) {
  EXPECT_EQ(disk.countFiles("*.*"), 3);
  EXPECT_EQ(sorted(disk.readFileNames("*.*")),
            (std::vector<std::string>{"COMMAND.COM ", "PROFIL~1    ", "README      "}));
  EXPECT_EQ(disk.countSubdirs("*.*"), 1);
  EXPECT_EQ(disk.readSubdirNames("*.*"), std::vector<std::string>{"GAMES       "});
}

TEST_F(DiskListingTest, SpecificationsApplyToTheirDirectory) {
  struct Case {
    const char* spec;
    std::vector<std::string> files;
  } cases[] = {
      {"*.COM", {"COMMAND.COM "}},
      {"\\GAMES\\*.EXE", {"GAME.EXE    "}},
      {"T:\\GAMES\\*.*", {"GAME.EXE    ", "NOTES.TXT   "}},
      {"games\\*.txt", {"NOTES.TXT   "}},
      {"T:README", {"README      "}},
      {"GAMES", {}},                  // a directory is not a file
      {"", {}},                       // fails
      {"\\NOPE\\*.*", {}},            // fails
      {"Q:*.*", {}},                  // unmapped drive
      {"\\GAMES\\", {}},              // no pattern
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sorted(disk.readFileNames(c.spec)), c.files) << c.spec;
    EXPECT_EQ(disk.countFiles(c.spec), static_cast<int>(c.files.size())) << c.spec;
  }
  std::string longest = "\\GAMES\\";
  while (longest.size() < 64 - 5) longest += ".\\";
  longest += "*.EXE";
  ASSERT_EQ(longest.size(), 64u);
  EXPECT_EQ(disk.countFiles(longest), 1);
  EXPECT_EQ(disk.countFiles("\\" + longest), 0);  // 65 characters
  EXPECT_EQ(disk.countSubdirs("\\GAMES\\*.*"), 0);
  EXPECT_EQ(disk.countSubdirs(""), 0);
}

TEST_F(DiskListingTest, FileInfoGivesEvenSecondsAndLeavesAMissOnlyAtYearZero) {
  testing::setLocalTime(dir / "COMMAND.COM", 1992, 4, 4, 14, 30, 17);
  FileInfo info;
  disk.fileInfo("COMMAND.COM ", info);
  EXPECT_EQ(info, (FileInfo{1992, 4, 4, 14, 30, 16, 1234}));
  disk.fileInfo("MISSING.TXT", info);
  EXPECT_EQ(info, (FileInfo{0, 4, 4, 14, 30, 16, 1234}));
  disk.fileInfo("\\GAMES\\GAME.EXE", info);
  EXPECT_EQ(info.size, 2u);
  disk.fileInfo("GAMES", info);  // directories are found too, with size 0
  EXPECT_NE(info.year, 0);
  EXPECT_EQ(info.size, 0u);
}

TEST_F(DiskListingTest, DatesAreClampedAndHugeSizesCapped) {
  struct Case {
    int year, month, day, hour, minute, second;
    FileInfo expected;
  } cases[] = {
      {1975, 6, 1, 12, 0, 0, {1980, 1, 1, 0, 0, 0, 5}},
      {2200, 6, 1, 12, 0, 0, {2107, 12, 31, 23, 59, 58, 5}},
      {2107, 12, 31, 23, 59, 59, {2107, 12, 31, 23, 59, 58, 5}},
      {1980, 1, 1, 0, 0, 1, {1980, 1, 1, 0, 0, 0, 5}},
  };
  for (const Case& c : cases) {
    testing::setLocalTime(dir / "README", c.year, c.month, c.day, c.hour, c.minute, c.second);
    FileInfo info;
    disk.fileInfo("README", info);
    EXPECT_EQ(info, c.expected) << c.year;
  }
  std::filesystem::resize_file(dir.file("HUGE.DAT"), 5ull << 30);  // sparse
  FileInfo info;
  disk.fileInfo("HUGE.DAT", info);
  EXPECT_EQ(info.size, 4294967295u);
}

TEST_F(DiskListingTest, ChangesMadeRightAfterAListingAreSeen) {
  EXPECT_EQ(disk.countFiles("*.TXT"), 0);
  dir.file("NEW.TXT", "abc");
  EXPECT_EQ(disk.countFiles("*.TXT"), 1);
  std::filesystem::rename(dir / "NEW.TXT", dir / "OTHER.TXT");
  EXPECT_EQ(disk.readFileNames("*.TXT"), std::vector<std::string>{"OTHER.TXT   "});
  FileInfo info;
  dir.file("LATE.TXT", "12345");
  disk.fileInfo("LATE.TXT", info);
  EXPECT_EQ(info.size, 5u);
}

TEST_F(DiskListingTest, ALinkToAFileIsListedWithItsTargetsSizeAndDate) {
  testing::setLocalTime(dir / "COMMAND.COM", 2001, 2, 3, 4, 5, 6);
  std::filesystem::create_symlink(dir / "COMMAND.COM", dir / "LINK.COM");
  EXPECT_EQ(disk.countFiles("*.COM"), 2);
  FileInfo info;
  disk.fileInfo("LINK.COM", info);
  EXPECT_EQ(info, (FileInfo{2001, 2, 3, 4, 5, 6, 1234}));
}

}  // namespace
}  // namespace catlabel
