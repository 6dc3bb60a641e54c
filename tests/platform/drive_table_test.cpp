#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/disk_fixture.h"
#include "platform/disk_services.h"
#include "platform/io_error.h"
#include "platform/unprivileged.h"
#include "support/failure_code.h"

namespace catlabel {
namespace {

using testing::TempDir;

class DriveTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.file("README", "x");
    dir.dir("GAMES/OLD");
    disk.mapDrive('T', dir.path());
  }
  int codeOf(std::string_view path) {
    return testing::failureCode([&] { disk.changeDirectory(path); });
  }
  TempDir dir;
  DiskServices disk;
};

TEST_F(DriveTableTest, CIsCurrentAtTheHostWorkingDirectory) {
  DiskServices fresh;
  EXPECT_EQ(fresh.currentDrive(), 'C');
  EXPECT_EQ(fresh.driveRoot('C'), "/");
  std::optional<std::string> host = fresh.hostPath("C:" + fresh.currentDir("C"));
  ASSERT_TRUE(host);
  EXPECT_EQ(std::filesystem::canonical(*host), std::filesystem::current_path());
}

TEST_F(DriveTableTest, PathsGoToTheFirstFreeLetter) {
  EXPECT_EQ(disk.mapToFreeLetter(dir / "GAMES"), 'A');
  EXPECT_EQ(disk.mapToFreeLetter(dir.path()), 'B');
  EXPECT_EQ(disk.driveRoot('A'), std::filesystem::canonical(dir / "GAMES").string());
  EXPECT_THROW(disk.mapDrive('D', dir / "README"), std::invalid_argument);
  EXPECT_THROW(disk.mapDrive('1', dir.path()), std::invalid_argument);
}

TEST_F(DriveTableTest, DriveValidityAndSelection) {
  disk.mapDrive('E', dir.dir("GONE"));
  std::filesystem::remove(dir / "GONE");
  struct Case {
    const char* drive;
    bool valid;
  } cases[] = {{"", false}, {"T", true}, {"t:", true}, {"T:\\X", true}, {"Q", false}, {"1", false}, {"E:", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(disk.driveValid(c.drive), c.valid) << c.drive;
    disk.setDrive("C");
    disk.setDrive(c.drive);
    EXPECT_EQ(disk.currentDrive(), c.valid ? 'T' : 'C') << c.drive;
  }
}

TEST_F(DriveTableTest, LastDriveStepsUpWhileLettersAreMapped) {
  disk.mapDrive('D', dir.path());
  disk.mapDrive('G', dir.path());
  EXPECT_EQ(disk.lastDrive(), 'D');
  disk.setDrive("G");
  EXPECT_EQ(disk.lastDrive(), 'G');
  EXPECT_EQ(disk.currentDrive(), 'G');
}

TEST_F(DriveTableTest, EachDriveKeepsItsOwnCurrentDirectory) {
  std::string cDir = disk.currentDir();
  EXPECT_EQ(disk.currentDir("T"), "\\");
  disk.changeDir("T:\\games");
  EXPECT_EQ(disk.currentDir("T:"), "\\GAMES");
  EXPECT_EQ(disk.currentDir(), cDir);
  EXPECT_EQ(disk.currentDrive(), 'C');
  disk.setDrive("T");
  disk.changeDir("OLD");
  EXPECT_EQ(disk.currentDir(), "\\GAMES\\OLD");
  disk.changeDir("..");
  EXPECT_EQ(disk.currentDir(), "\\GAMES");
  disk.changeDir("\\");
  EXPECT_EQ(disk.currentDir(), "\\");
  EXPECT_EQ(disk.currentDir("Q"), "");
}

TEST_F(DriveTableTest, FailedDirectoryChangesThrowOrStayQuiet) {
  disk.setDrive("T");
  disk.changeDir("\\GAMES");
  std::string sixtyFive = "\\GAMES" + std::string(59, '\\');
  struct Case {
    std::string path;
    int code;
  } cases[] = {{"T:\\NOPE", errorCode::pathNotFound}, {"T:\\README", errorCode::pathNotFound},
               {"\\GAMES\\NOPE\\OLD", errorCode::pathNotFound}, {"Q:\\", errorCode::diskNotReady},
               {"", errorCode::badFileName}, {sixtyFive, errorCode::badFileName}, {"T:\\G*", errorCode::badFileName}};
  for (const Case& c : cases) {
    disk.changeDir(c.path);
    EXPECT_EQ(disk.currentDir(), "\\GAMES") << c.path;
    EXPECT_EQ(codeOf(c.path), c.code) << c.path;
    EXPECT_EQ(disk.currentDir(), "\\GAMES") << c.path;
  }
  EXPECT_EQ(codeOf(sixtyFive.substr(0, 64)), 0);  // 64 characters are allowed
}

TEST_F(DriveTableTest, ProgramPathIsInDriveFormOnC) {
  dir.file("My Prog/catlabel", "");
  disk.setProgramHostPath(dir / "My Prog/catlabel");
  std::string path = disk.programPath();
  EXPECT_EQ(path.substr(0, 3), "C:\\");
  EXPECT_TRUE(path.ends_with("\\MYPROG~1\\CATLABEL")) << path;
  EXPECT_EQ(disk.hostPath(path), std::filesystem::canonical(dir / "My Prog/catlabel").string());
  disk.setProgramHostPath(dir / "missing");
  EXPECT_EQ(disk.programPath(), "");
  DiskServices running;
  EXPECT_EQ(running.hostPath(running.programPath()), std::filesystem::canonical("/proc/self/exe").string());
}

TEST_F(DriveTableTest, HomeIsTheProgramDirectoryWhenWritableElseTheUserSettings) {
  std::string programDir = "T:\\GAMES";
  EXPECT_EQ(disk.homeDirFor(programDir), "T:\\GAMES\\");

  chmod(dir.path().c_str(), 0755);
  chmod(dir.dir("GAMES").c_str(), 0555);
  std::string config = dir.dir("config");
  chmod(config.c_str(), 0777);
  int result = testing::runUnprivileged([&] {
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    DiskServices nobody;
    nobody.mapDrive('T', dir.path());
    std::string home = nobody.homeDirFor(programDir);
    if (home != "T:\\CONFIG\\CATLABEL\\" && !home.ends_with("\\CONFIG\\CATLABEL\\")) return 1;
    if (!std::filesystem::is_directory(config + "/catlabel")) return 2;
    return 0;
  });
  EXPECT_EQ(result, 0);

  disk.setHomeOverride(dir / "chosen/place");
  std::string chosen = disk.homeDirFor(programDir);
  EXPECT_TRUE(chosen.ends_with("\\CHOSEN\\PLACE\\")) << chosen;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "chosen/place"));
}

}  // namespace
}  // namespace catlabel
