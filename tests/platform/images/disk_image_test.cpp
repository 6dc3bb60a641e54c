// Disk images as drives through the disk services: which files are taken as
// images, read-only access, the bytes of files inside them, the label and a
// drive that follows changes of its image file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/drives/disk_services.h"
#include "platform/drives/drive_walk.h"
#include "platform/io/io_error.h"
#include "support/disk_images.h"
#include "support/failure_code.h"
#include "support/host_files.h"
#include "support/shell_commands.h"

namespace catlabel {
namespace {

using testing::FatImage;
using testing::TempDir;

class DiskImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::imageToolsAvailable()) GTEST_SKIP() << "mtools, mkfs.fat or sfdisk is not installed";
    std::optional<FatImage> made = testing::makeFloppy(dir, "DISK.IMG", 1440, "OLD DISK");
    ASSERT_TRUE(made);
    image = *made;
    ASSERT_TRUE(testing::mtools(image, "mmd", "::/GAMES"));
    ASSERT_TRUE(testing::copyIn(image, "::/GAMES/PONG.COM", "pong"));
  }
  std::vector<std::string> namesIn(const std::string& spec) {
    std::vector<std::string> names;
    for (const std::string& field : disk.readFileNames(spec)) names.push_back(field.substr(0, field.find_last_not_of(' ') + 1));
    return names;
  }
  std::string contentOf(const std::string& path) {
    std::unique_ptr<FileReader> file = disk.openRead(path);
    std::string bytes(file->length(), '\0');
    bytes.resize(file->read(bytes.data(), bytes.size()));
    return bytes;
  }
  TempDir dir;
  FatImage image;
  DiskServices disk;
};

TEST_F(DiskImageTest, OnlyFilesHoldingAVolumeAreTakenAsImages) {
  disk.mapDrive('A', image.path);
  EXPECT_TRUE(disk.driveValid("A:"));
  EXPECT_EQ(disk.driveRoot('A'), std::nullopt);  // no host directory behind it
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {
      {"EMPTY.IMG", ""},
      {"TEXT.IMG", "just some text, not a disk\n"},
      {"ZEROS.IMG", std::string(1474560, '\0')},
      {"BOOT.IMG", std::string(510, '\0') + "\x55\xAA"},  // a partition table without partitions
      // A damaged CopyQM archive that makes libdsk itself crash.
      {"DAMAGED.CQM", testing::readHostFile(std::string(CATLABEL_SOURCE_DIR) + "/fuzz/corpus/disk_image/copyqm_damaged.cqm")},
  };
  for (const auto& c : refused) {
    const std::string path = dir.file(c.name, c.bytes);
    EXPECT_THROW(disk.mapDrive('B', path), std::invalid_argument) << c.name;
  }
  // A hard disk whose only partition is not a FAT one.
  const std::string linux = dir / "LINUX.IMG";
  ASSERT_TRUE(testing::runUtc(dir.path(), "truncate -s 4M LINUX.IMG && printf 'start=2048, type=83\\n' | sfdisk -q LINUX.IMG"));
  EXPECT_THROW(disk.mapDrive('B', linux), std::invalid_argument);
  ASSERT_EQ(mkfifo((dir / "FIFO").c_str(), 0600), 0);
  EXPECT_THROW(disk.mapDrive('B', dir / "FIFO"), std::invalid_argument);  // refused, never opened
  EXPECT_FALSE(disk.driveValid("B:"));
}

TEST_F(DiskImageTest, TheDriveIsWriteProtectedAndTheImageStaysAsItWas) {
  disk.mapDrive('A', image.path);
  const std::string before = testing::readHostFile(image.path);
  const struct {
    const char* path;
    int code;
  } cases[] = {
      {"A:\\CATLABEL.TTL", errorCode::permissionDenied},
      {"A:\\GAMES\\PONG.COM", errorCode::permissionDenied},
      {"A:\\NOPE\\LIST.TXT", errorCode::pathNotFound},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(testing::failureCode([&] { disk.openWrite(c.path); }), c.code) << c.path;
    EXPECT_EQ(testing::failureCode([&] { disk.openAppend(c.path); }), c.code) << c.path;
    EXPECT_EQ(testing::failureCode([&] { disk.openReplace(c.path); }), c.code) << c.path;
  }
  EXPECT_EQ(testing::readHostFile(image.path), before);
  EXPECT_EQ(testing::failureCode([&] { disk.openRead("A:\\GAMES"); }), errorCode::fileNotFound);
  EXPECT_EQ(testing::failureCode([&] { disk.changeDirectory("A:\\GAMES\\PONG.COM"); }), errorCode::pathNotFound);
}

// A file copied into the gap another one left is split across the disk;
// its bytes come back whole and in order.
TEST_F(DiskImageTest, FragmentedFilesReadBackWhole) {
  std::string first(3000, 'a'), middle(2000, 'm'), split;
  for (int i = 0; i < 9000; ++i) split.push_back(static_cast<char>('A' + i % 26));
  ASSERT_TRUE(testing::copyIn(image, "::/FIRST.DAT", first) && testing::copyIn(image, "::/MIDDLE.DAT", middle));
  ASSERT_TRUE(testing::mtools(image, "mdel", "::/FIRST.DAT") && testing::copyIn(image, "::/SPLIT.DAT", split));
  const std::vector<int> clusters = testing::clustersOf(image, "::/SPLIT.DAT");
  ASSERT_GE(clusters.size(), 2u);
  ASSERT_FALSE(std::adjacent_find(clusters.begin(), clusters.end(), [](int a, int b) { return b != a + 1; }) ==
               clusters.end())
      << "the fixture should be fragmented";
  disk.mapDrive('A', image.path);
  EXPECT_EQ(contentOf("A:\\SPLIT.DAT"), split);
  EXPECT_EQ(contentOf("A:\\GAMES\\PONG.COM"), "pong");
  std::unique_ptr<FileReader> file = disk.openRead("A:\\SPLIT.DAT");
  file->seek(8990);
  std::string tail(20, '\0');
  tail.resize(file->read(tail.data(), tail.size()));
  EXPECT_EQ(tail, split.substr(8990));
}

TEST_F(DiskImageTest, ATitleFileOnTheImageReadsAsOnADisk) {
  ASSERT_TRUE(testing::copyIn(image, "::/CATLABEL.TTL", "\"Games, 1993\"\r\n"));
  disk.mapDrive('A', image.path);
  std::unique_ptr<FileReader> file = disk.openRead("A:\\CATLABEL.TTL");
  EXPECT_EQ(file->readItem(), "Games, 1993");
  EXPECT_EQ(testing::failureCode([&] { file->readItem(); }), errorCode::inputPastEnd);
}

TEST_F(DiskImageTest, TheLabelIsTheRootEntryElseTheBootSectorsElseNone) {
  disk.mapDrive('A', image.path);
  EXPECT_EQ(disk.volumeLabel("A"), "OLD DISK   ");
  testing::patchBytes(image.path, 43, "BOOT LABEL ");
  EXPECT_EQ(disk.volumeLabel("A"), "OLD DISK   ");
  const std::optional<std::size_t> rootLabel = testing::entryOffset(image, "OLD DISK   ");
  ASSERT_TRUE(rootLabel);
  testing::patchBytes(image.path, *rootLabel, "\xE5");  // deleted
  EXPECT_EQ(disk.volumeLabel("A"), "BOOT LABEL ");
  testing::patchBytes(image.path, 43, "NO NAME    ");
  EXPECT_EQ(disk.volumeLabel("A"), "");
}

TEST_F(DiskImageTest, AChangedImageIsReadAfreshAndAVanishedOneIsNotReady) {
  disk.mapDrive('A', image.path);
  EXPECT_EQ(namesIn("A:\\GAMES\\*.*"), std::vector<std::string>{"PONG.COM"});
  ASSERT_TRUE(testing::copyIn(image, "::/GAMES/TETRIS.EXE", "tetris"));
  EXPECT_EQ(namesIn("A:\\GAMES\\*.*"), (std::vector<std::string>{"PONG.COM", "TETRIS.EXE"}));
  const FreeSpace space = disk.freeSpace("A");
  EXPECT_EQ(space.bytesPerSector, 512);
  EXPECT_EQ(space.totalClusters, 2847);
  EXPECT_EQ(space.freeClusters, 2847 - 3);  // GAMES and its two files
  std::filesystem::remove(image.path);
  EXPECT_FALSE(disk.driveValid("A:"));
  EXPECT_EQ(disk.countFiles("A:\\GAMES\\*.*"), 0);
  EXPECT_EQ(disk.freeSpace("A"), FreeSpace{});
}

TEST_F(DiskImageTest, AnImageThatVanishesDuringAWalkLeavesTheRestUnreadable) {
  disk.mapDrive('A', image.path);
  disk.setDrive("A");
  std::unique_ptr<DriveWalk> walk = disk.walkCurrentDirectory();
  EXPECT_TRUE(walk->read("*.*").readable);
  std::filesystem::remove(image.path);
  ASSERT_TRUE(walk->enter("GAMES"));
  EXPECT_FALSE(walk->read("*.*").readable);
}

TEST_F(DiskImageTest, OnlyEntriesInUseAreListedNeverDotsLabelsOrLongNamePieces) {
  ASSERT_TRUE(testing::copyIn(image, "::/GAMES/A Long Name.txt", "long"));
  ASSERT_TRUE(testing::copyIn(image, "::/GAMES/GONE.TXT", "gone") && testing::mtools(image, "mdel", "::/GAMES/GONE.TXT"));
  disk.mapDrive('A', image.path);
  EXPECT_EQ(namesIn("A:\\GAMES\\*.*"), (std::vector<std::string>{"PONG.COM", "ALONGN~1.TXT"}));
  EXPECT_EQ(disk.countSubdirs("A:\\GAMES\\*.*"), 0);
  EXPECT_EQ(namesIn("A:\\*.*"), std::vector<std::string>{});  // the label entry is no file
  EXPECT_EQ(disk.readSubdirNames("A:\\*.*"), std::vector<std::string>{"GAMES       "});
  FileInfo info;
  disk.fileInfo("A:\\GAMES\\_", info);
  EXPECT_EQ(info.year, 0);
}

TEST_F(DiskImageTest, APositionalImageTakesTheFirstFreeLetter) {
  EXPECT_EQ(disk.mapToFreeLetter(image.path), 'A');
  disk.setDrive("A");
  disk.changeDirectory("GAMES");
  EXPECT_EQ(disk.currentDir(), "\\GAMES");
  FileInfo info;
  disk.fileInfo("PONG.COM", info);
  EXPECT_EQ(info, (FileInfo{1994, 5, 17, 10, 30, 16, 4}));
}

}  // namespace
}  // namespace catlabel
