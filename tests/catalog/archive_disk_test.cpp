// The reader on real files through the disk services, as the walk uses it.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/archive_fixtures.h"
#include "catalog/rar_builder.h"
#include "catalog/zoo_builder.h"
#include "platform/drives/disk_services.h"
#include "support/disk_images.h"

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

// The packed kinds are read through the same opener, on the host and inside
// a diskette image, where libarchive seeks about the image's file.
TEST_F(ArchiveOnDiskTest, PackedArchivesAreReadOnTheHostAndInsideAnImage) {
  if (!toolAvailable("7z") || !testing::imageToolsAvailable()) GTEST_SKIP() << "7z or mtools is not installed";
  writeStamped(dir, "A.TXT", "hello world\n");
  writeStamped(dir, "docs/README.TXT", "readme\n");
  ASSERT_TRUE(runIn(dir.path(), "7z a -bd -bso0 GAMES.7Z A.TXT docs/README.TXT"));
  const std::vector<std::string> names{"A.TXT", "docs/README.TXT"};
  EXPECT_EQ(namesIn("GAMES.7Z"), names);

  const auto floppy = testing::makeFloppy(dir, "disk.img", 1440, "PACKED");
  ASSERT_TRUE(floppy);
  ASSERT_TRUE(testing::copyIn(*floppy, "::/GAMES.7Z", readHostFile(dir / "GAMES.7Z")));
  ASSERT_TRUE(testing::copyIn(*floppy, "::/OLD.RAR", buildRar({{"RUN.BAT", "@echo off\r\n"}})));
  disk.mapDrive('I', floppy->path);
  disk.setDrive("I");
  EXPECT_EQ(namesIn("GAMES.7Z"), names);
  EXPECT_EQ(namesIn("OLD.RAR"), (std::vector<std::string>{"RUN.BAT"}));
}

}  // namespace
}  // namespace catlabel::archive_testing
