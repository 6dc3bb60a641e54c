// The reader on real files through the disk services, as the walk uses it.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/archive_fixtures.h"
#include "catalog/zoo_builder.h"
#include "platform/drives/disk_services.h"

namespace catlabel::archive_testing {
namespace {

class ArchiveOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    disk.mapDrive('T', dir.path());
    disk.setDrive("T");
  }
  std::vector<std::string> namesIn(const std::string& archive) {
    ArchiveReader reader([&](std::string_view name) { return disk.openRead(name); });
    std::vector<std::string> names;
    if (reader.openArchive(archive) != ArchiveStatus::ok) return {"(not opened)"};
    std::string name;
    FileInfo info;
    while (reader.nextMember(name, info) == ArchiveStatus::ok) names.push_back(name);
    return names;
  }
  TempDir dir;
  DiskServices disk;
};

TEST_F(ArchiveOnDiskTest, ReadsAZipOfTheCurrentDirectoryByItsName) {
  if (!toolAvailable("zip")) GTEST_SKIP() << "zip is not installed";
  writeStamped(dir, "A.TXT", "hello world\n");
  writeStamped(dir, "docs/README.TXT", "readme\n");
  ASSERT_TRUE(runIn(dir.path(), "zip -q GAMES.ZIP A.TXT docs/README.TXT"));
  EXPECT_EQ(namesIn("GAMES.ZIP"), (std::vector<std::string>{"A.TXT", "docs/README."}));
}

TEST_F(ArchiveOnDiskTest, AReadOnlyArchiveIsReadAndAVanishedOneIsUnreadable) {
  writeHostFile(dir / "SRC.ZOO", buildZoo({{"MAIN.C", 10}, {"MAKEFILE", 20}}).bytes);
  std::filesystem::permissions(dir / "SRC.ZOO", std::filesystem::perms::owner_read);
  EXPECT_EQ(namesIn("SRC.ZOO"), (std::vector<std::string>{"MAIN.C", "MAKEFILE"}));
  ArchiveReader reader([&](std::string_view name) { return disk.openRead(name); });
  EXPECT_EQ(reader.openArchive("GONE.ZOO"), ArchiveStatus::unreadable);
}

}  // namespace
}  // namespace catlabel::archive_testing
