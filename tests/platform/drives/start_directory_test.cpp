#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"

namespace catlabel {
namespace {

using testing::TempDir;

// The program started in a folder whose short name has a numeric tail, so
// its text depends on what stands beside it.
class StartDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.dir("long folder a");
    dir.dir("long folder b");
    dir.dir("OTHER");
    previous = std::filesystem::current_path();
    std::filesystem::current_path(dir / "long folder b");
  }
  void TearDown() override { std::filesystem::current_path(previous); }

  std::string hostOf(DiskServices& disk, const std::string& directoryText) {
    std::optional<std::string> host = disk.hostPath("C:" + directoryText);
    return host ? std::filesystem::canonical(*host).string() : std::string{};
  }

  TempDir dir;
  std::filesystem::path previous;
};

TEST_F(StartDirectoryTest, TheStartDirectoryIsTheOneStartedInWhereverTheDriveHasGoneSince) {
  DiskServices disk;
  EXPECT_TRUE(disk.atStartDirectory());
  const std::string otherText = disk.currentDir().substr(0, disk.currentDir().rfind('\\')) + "\\OTHER";
  disk.changeDirectory(otherText);
  EXPECT_FALSE(disk.atStartDirectory());
  const std::string start = disk.startDirectory();
  EXPECT_EQ(start.substr(start.rfind('\\')), "\\LONGFO~2");
  EXPECT_EQ(hostOf(disk, start), std::filesystem::canonical(dir / "long folder b").string());
  EXPECT_EQ(disk.currentDir(), otherText);
}

// Worked out on first use, the text names the start folder as the folder
// stands then: a name added before it moves the tails along.
TEST_F(StartDirectoryTest, TheTextIsWorkedOutWhenFirstNeeded) {
  DiskServices disk;
  dir.dir("long folder 0");
  const std::string start = disk.currentDir();
  EXPECT_EQ(start.substr(start.rfind('\\')), "\\LONGFO~3");
  EXPECT_EQ(hostOf(disk, start), std::filesystem::canonical(dir / "long folder b").string());
  EXPECT_EQ(disk.startDirectory(), start);
}

TEST_F(StartDirectoryTest, ReturningToTheStartNeedsItToBeThere) {
  DiskServices disk;
  const std::string start = disk.startDirectory();
  disk.changeDirectory("\\");
  ASSERT_TRUE(disk.returnToStartDirectory());
  EXPECT_EQ(disk.currentDrive(), 'C');
  EXPECT_EQ(disk.currentDir(), start);
  EXPECT_TRUE(disk.atStartDirectory());

  disk.changeDirectory("\\");
  std::filesystem::current_path(previous);
  std::filesystem::remove(dir / "long folder b");
  EXPECT_FALSE(disk.returnToStartDirectory());
  EXPECT_EQ(disk.currentDir(), "\\");
}

TEST_F(StartDirectoryTest, ANewlyMappedCHasNoStartDirectoryToReturnTo) {
  DiskServices disk;
  disk.mapDrive('C', dir.path());
  EXPECT_FALSE(disk.atStartDirectory());
  EXPECT_FALSE(disk.returnToStartDirectory());
  EXPECT_EQ(disk.currentDir(), "\\");
}

// An 8.3 name is its own short name without a look at its folder; a case
// variant of it beside it still takes a tail.
TEST_F(StartDirectoryTest, ShortNamesOfThePathToTheSettingsDirectory) {
  dir.dir("WORK");
  dir.dir("work");
  DiskServices disk;
  const struct {
    std::string hostName, shortName;
  } cases[] = {{"WORK", "WORK"}, {"work", "WORK~1"}, {"long folder a", "LONGFO~1"}};
  for (const auto& c : cases) {
    disk.setHomeOverride(dir / c.hostName);
    const std::string home = disk.homeDirFor("C:\\UNUSED", "CATLABEL.PRM");
    ASSERT_GE(home.size(), c.shortName.size() + 2) << c.hostName;
    EXPECT_EQ(home.substr(home.size() - c.shortName.size() - 2), "\\" + c.shortName + "\\") << c.hostName;
  }
}

}  // namespace
}  // namespace catlabel
