// How the image readers read: the FAT in blocks of its own, where a chain
// goes on from one block into the next (or, damaged, back into an earlier
// one), and each ISO directory in one read into a buffer that a larger
// directory used before.
#include <gtest/gtest.h>

#include <set>

#include "platform/drives/disk_services.h"
#include "support/disk_images.h"
#include "support/host_files.h"

namespace catlabel {
namespace {

using testing::FatImage;
using testing::TempDir;

std::vector<std::string> trimmed(const std::vector<std::string>& fields) {
  std::vector<std::string> names;
  for (const std::string& field : fields) names.push_back(field.substr(0, field.find_last_not_of(' ') + 1));
  return names;
}

std::string contentOf(DiskServices& disk, const std::string& path) {
  std::unique_ptr<FileReader> file = disk.openRead(path);
  std::string bytes(file->length(), '\0');
  bytes.resize(file->read(bytes.data(), bytes.size()));
  return bytes;
}

// A FAT16 volume of 512-byte clusters whose FAT (two bytes a cluster) is
// larger than one block of the reader: clusters from 32,768 on have their
// entries in its second block.
class FatBlocksTest : public ::testing::Test {
 protected:
  static constexpr int firstClusterOfSecondBlock = 32768;

  void SetUp() override {
    if (!testing::imageToolsAvailable()) GTEST_SKIP() << "mtools, mkfs.fat or sfdisk is not installed";
    image = FatImage{dir / "BIG.IMG", dir / "BIG.IMG"};
    ASSERT_TRUE(testing::runUtc(dir.path(), "truncate -s 24M BIG.IMG && mkfs.fat -F 16 -s 1 -n BIG BIG.IMG >/dev/null"));
    for (int i = 0; i < 17 * 1000 * 1000; ++i) span.push_back(static_cast<char>('a' + i % 23));
    ASSERT_TRUE(testing::copyIn(image, "::/SPAN.DAT", span));
    ASSERT_TRUE(testing::mtools(image, "mmd", "::/LATE"));
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(testing::copyIn(image, "::/LATE/F" + std::to_string(i) + ".TXT", "late"));
    spanClusters = testing::clustersOf(image, "::/SPAN.DAT");
    ASSERT_FALSE(spanClusters.empty());
    ASSERT_TRUE(spanClusters.front() < firstClusterOfSecondBlock && spanClusters.back() >= firstClusterOfSecondBlock)
        << "the fixture's file should run from the FAT's first block into its second";
    const std::vector<int> late = testing::clustersOf(image, "::/LATE");
    ASSERT_TRUE(late.size() >= 2 && late.front() >= firstClusterOfSecondBlock) << "LATE should take clusters of the second block";
  }

  std::size_t fatEntryOffset(int cluster) const {
    const std::string boot = testing::readHostFile(image.path).substr(0, 512);
    const auto reservedSectors = static_cast<std::size_t>(static_cast<unsigned char>(boot[14]) | static_cast<unsigned char>(boot[15]) << 8);
    return reservedSectors * 512 + static_cast<std::size_t>(cluster) * 2;
  }

  TempDir dir;
  FatImage image;
  std::string span;
  std::vector<int> spanClusters;
  DiskServices disk;
};

TEST_F(FatBlocksTest, ChainsAndTheFreeCountSpanTheFatsBlocks) {
  disk.mapDrive('A', image.path);
  EXPECT_TRUE(contentOf(disk, "A:\\SPAN.DAT") == span);
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i) expected.push_back("F" + std::to_string(i) + ".TXT");
  EXPECT_EQ(trimmed(disk.readFileNames("A:\\LATE\\*.*")), expected);
  EXPECT_EQ(contentOf(disk, "A:\\LATE\\F39.TXT"), "late");
  const FreeSpace space = disk.freeSpace("A");
  EXPECT_EQ(std::uint64_t{space.freeClusters} * space.sectorsPerCluster * space.bytesPerSector, testing::mdirBytesFree(image).value_or(0));
}

// A chain that comes back from the second block to its own start in the
// first ends there: the file reads as far as its chain goes, once.
TEST_F(FatBlocksTest, AChainLoopingBackIntoAnEarlierBlockEndsWhereItLoops) {
  const std::size_t loopAt = spanClusters.size() - 10;
  ASSERT_GE(spanClusters[loopAt], firstClusterOfSecondBlock);
  testing::patchLittleEndian16(image.path, fatEntryOffset(spanClusters[loopAt]), static_cast<unsigned>(spanClusters.front()));
  disk.mapDrive('A', image.path);
  const std::string read = contentOf(disk, "A:\\SPAN.DAT");
  EXPECT_EQ(read.size(), (loopAt + 1) * 512);
  EXPECT_TRUE(read == span.substr(0, read.size()));
  EXPECT_EQ(trimmed(disk.readFileNames("A:\\*.*")), std::vector<std::string>{"SPAN.DAT"});
}

// A directory of many sectors is read first, then a small one into the
// same buffer: the small one lists only its own entries.
TEST(IsoDirectoryReads, ASmallDirectoryAfterALargeOneListsOnlyItsOwnEntries) {
  if (!testing::isoToolsAvailable()) GTEST_SKIP() << "genisoimage or isoinfo is not installed";
  TempDir dir;
  for (int i = 0; i < 300; ++i) dir.file("tree/MANY/file number " + std::to_string(1000 + i) + " of many.text", std::to_string(i));
  dir.file("tree/FEW/ONE.TXT", "one");
  dir.file("tree/FEW/TWO.TXT", "two");
  ASSERT_TRUE(testing::runUtc(dir.path(), "genisoimage -quiet -J -o CD.ISO tree"));
  DiskServices disk;
  disk.mapDrive('A', dir / "CD.ISO");
  const std::vector<std::string> listed = trimmed(disk.readFileNames("A:\\MANY\\*.*"));
  ASSERT_EQ(listed.size(), 300u);
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), 300u);
  EXPECT_EQ(trimmed(disk.readFileNames("A:\\FEW\\*.*")), (std::vector<std::string>{"ONE.TXT", "TWO.TXT"}));
  EXPECT_EQ(contentOf(disk, "A:\\FEW\\TWO.TXT"), "two");
  EXPECT_EQ(contentOf(disk, "A:\\MANY\\" + listed.back()), "299");
}

}  // namespace
}  // namespace catlabel
