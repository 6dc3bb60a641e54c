#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"
#include "platform/volume/volume_info.h"

namespace catlabel {
namespace {

TEST(VolumeInfoTest, FreeSpaceInSectorsAndSixteenBitClusters) {
  struct Case {
    std::uint64_t total, free;
    FreeSpace expected;
  } cases[] = {
      {1457664, 730112, {512, 1, 1426, 2847}},                // a 1.44 MB diskette
      {100ull << 30, 50ull << 30, {512, 4096, 25600, 51200}},  // totals beyond 32 bits
      {65535ull * 512, 65535ull * 512, {512, 1, 65535, 65535}},  // exactly 16 bits
      {65536ull * 512, 0, {512, 2, 0, 32768}},
      {64ull << 40, 1ull << 40, {512, 32768, 65535, 65535}},  // beyond the largest cluster: capped
      {0, 0, {512, 1, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(freeSpaceFrom(c.total, c.free), c.expected) << c.total;
}

TEST(VolumeInfoTest, LabelFields) {
  EXPECT_EQ(labelField("MY\\x20DISK"), "MY DISK    ");
  EXPECT_EQ(labelField("BACKUP"), "BACKUP     ");
  EXPECT_EQ(labelField("A_VERY_LONG_LABEL"), "A_VERY_LONG");
  EXPECT_EQ(labelField("caf\xC3\xA9"), "caf__      ");
}

TEST(VolumeInfoTest, TheLabelOfTheFileSystemMountedAtTheDriveRoot) {
  testing::TempDir labels;
  struct stat root;
  ASSERT_EQ(stat("/", &root), 0);
  if (mknod((labels / "MY\\x20DISK").c_str(), S_IFBLK | 0600, root.st_dev) != 0)
    GTEST_SKIP() << "creating a block device node needs privileges";
  mknod((labels / "OTHER").c_str(), S_IFBLK | 0600, makedev(major(root.st_dev) + 1, 0));
  DiskServices disk;
  disk.setLabelDirectory(labels.path());
  disk.mapDrive('R', "/");
  testing::TempDir plain;
  disk.mapDrive('P', plain.path());
  EXPECT_EQ(disk.volumeLabel("R:"), "MY DISK    ");
  EXPECT_EQ(disk.volumeLabel("P"), "");  // not a mount point
  EXPECT_EQ(disk.volumeLabel("Q"), "");  // not mapped
  disk.setLabelDirectory(plain.path());
  EXPECT_EQ(disk.volumeLabel("R"), "");  // no label
}

TEST(VolumeInfoTest, FreeSpaceOfADrive) {
  testing::TempDir dir;
  DiskServices disk;
  disk.mapDrive('T', dir.path());
  FreeSpace space = disk.freeSpace("T");
  EXPECT_EQ(space.bytesPerSector, 512);
  EXPECT_GT(space.totalClusters, 0);
  EXPECT_LE(space.freeClusters, space.totalClusters);
  EXPECT_EQ(disk.freeSpace("Q"), FreeSpace{});
}

}  // namespace
}  // namespace catlabel
