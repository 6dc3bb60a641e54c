#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"
#include "platform/drives/drive_walk.h"
#include "platform/drives/unprivileged.h"
#include "platform/io/io_error.h"
#include "support/failure_code.h"

namespace catlabel {
namespace {

using testing::failureCode;
using testing::TempDir;

bool contains(const std::vector<std::string>& names, const std::string& field) {
  return std::find(names.begin(), names.end(), field) != names.end();
}

class DiskSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.file("GAMES/GAME.EXE", "MZ");
    dir.file("PLAIN.TXT", "text");
    disk.mapDrive('T', dir.path());
    disk.setDrive("T");
  }
  TempDir dir;
  DiskServices disk;
};

TEST_F(DiskSafetyTest, LinkLoopsAndLinksToDirectoriesAreNeitherListedNorWalked) {
  std::filesystem::create_symlink("LOOP.TXT", dir / "LOOP.TXT");
  std::filesystem::create_symlink("PONG.TXT", dir / "PING.TXT");
  std::filesystem::create_symlink("PING.TXT", dir / "PONG.TXT");
  std::filesystem::create_symlink(".", dir / "SELF");
  std::filesystem::create_symlink(dir / "GAMES", dir / "LINKED");
  EXPECT_EQ(disk.readFileNames("*.*"), std::vector<std::string>{"PLAIN.TXT   "});
  EXPECT_EQ(disk.readSubdirNames("*.*"), std::vector<std::string>{"GAMES       "});
  EXPECT_EQ(failureCode([&] { disk.openRead("LOOP.TXT"); }), errorCode::fileNotFound);
  EXPECT_EQ(failureCode([&] { disk.changeDirectory("\\SELF"); }), errorCode::pathNotFound);
  EXPECT_EQ(failureCode([&] { disk.changeDirectory("\\LINKED"); }), errorCode::pathNotFound);
  EXPECT_EQ(disk.countFiles("\\SELF\\*.*"), 0);
  EXPECT_EQ(disk.currentDir(), "\\");
}

TEST_F(DiskSafetyTest, AFifoIsNeverListedNorOpened) {
  ASSERT_EQ(mkfifo((dir / "DATA.ZIP").c_str(), 0666), 0);
  EXPECT_EQ(disk.countFiles("*.ZIP"), 0);
  EXPECT_EQ(disk.countSubdirs("*.*"), 1);
  FileInfo info{1999, 1, 1, 0, 0, 0, 7};
  disk.fileInfo("DATA.ZIP", info);
  EXPECT_EQ(info.year, 0);
  // Each of these would block forever if the FIFO were opened.
  EXPECT_EQ(failureCode([&] { disk.openRead("DATA.ZIP"); }), errorCode::fileNotFound);
  EXPECT_EQ(failureCode([&] { disk.openWrite("DATA.ZIP"); }), errorCode::badFileName);
  EXPECT_EQ(failureCode([&] { disk.openAppend("DATA.ZIP"); }), errorCode::badFileName);
  EXPECT_EQ(failureCode([&] { disk.openReplace("DATA.ZIP"); }), errorCode::badFileName);
}

TEST_F(DiskSafetyTest, AnUnreadableDirectoryCanBeEnteredButListsNothing) {
  dir.file("LOCKED/SECRET.TXT", "s");
  chmod(dir.path().c_str(), 0755);
  chmod((dir / "LOCKED").c_str(), 0);
  int result = testing::runUnprivileged([&] {
    DiskServices nobody;
    nobody.mapDrive('T', dir.path());
    nobody.setDrive("T");
    if (nobody.countSubdirs("*.*") != 2) return 1;  // GAMES and LOCKED
    if (nobody.countFiles("\\LOCKED\\*.*") != 0) return 2;
    nobody.changeDirectory("\\LOCKED");
    if (nobody.currentDir() != "\\LOCKED" || nobody.countFiles("*.*") != 0) return 3;
    FileInfo info;
    nobody.fileInfo("SECRET.TXT", info);
    if (info.year != 0) return 4;
    if (failureCode([&] { nobody.openRead("SECRET.TXT"); }) != errorCode::permissionDenied) return 5;
    if (nobody.walkCurrentDirectory()->read("*.*").readable) return 6;  // told apart from an empty directory
    nobody.changeDirectory("\\GAMES");
    if (!nobody.walkCurrentDirectory()->read("*.*").readable) return 7;
    return 0;
  });
  EXPECT_EQ(result, 0);
}

// A folder that fails to open for a reason other than permission (here no
// descriptor left; on a failing disk an I/O error) reads as unreadable
// instead of ending the walk. The limit is lowered in a child of its own.
TEST_F(DiskSafetyTest, AFolderThatFailsToOpenReadsAsUnreadableAndTheWalkGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers check a virtual call through a pipe of their own, which
  // the lowered limit leaves no room for.
  GTEST_SKIP() << "needs descriptors that the sanitizers take";
#endif
  dir.file("GAMES/SAVES/SLOT1.SAV", "1");
  int result = testing::runInChild([&] {
    std::unique_ptr<DriveWalk> walk = disk.walkCurrentDirectory();
    if (!walk->read("*.*").readable) return 1;
    const int lowestFree = dup(0);
    close(lowestFree);
    const rlimit noMore{static_cast<rlim_t>(lowestFree), static_cast<rlim_t>(lowestFree)};
    if (setrlimit(RLIMIT_NOFILE, &noMore) != 0) return 2;
    if (!walk->enter("GAMES")) return 3;
    if (walk->read("*.*").readable) return 4;
    walk->leave();
    if (walk->read("*.*").files.size() != 1) return 5;  // PLAIN.TXT, from the start's own descriptor
    return 0;
  });
  EXPECT_EQ(result, 0);
}

TEST(DiskRootSafetyTest, ADriveOnTheHostRootWalksNoOtherFileSystem) {
  DiskServices disk;
  disk.mapDrive('R', "/");
  std::vector<std::string> subdirs = disk.readSubdirNames("R:\\*.*");
  EXPECT_FALSE(contains(subdirs, "PROC        "));
  EXPECT_FALSE(contains(subdirs, "SYS         "));
  EXPECT_FALSE(contains(subdirs, "DEV         "));
  EXPECT_FALSE(contains(disk.readFileNames("R:\\DEV\\*.*"), "NULL        "));
  EXPECT_FALSE(contains(disk.readFileNames("R:\\DEV\\*.*"), "ZERO        "));
}

}  // namespace
}  // namespace catlabel
