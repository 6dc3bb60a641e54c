// The walk on host trees that no path could name: made and removed one
// directory at a time, relative to the one above (mkdirat, openat), so that
// neither the test nor the walk depends on the length of a host path.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "catalog/program_disk.h"
#include "catalog_fixture.h"
#include "output/report_file_listing.h"
#include "platform/drives/disk_fixture.h"
#include "platform/host/host_directory.h"
#include "platform/volume/drive_path.h"
#include "support/deep_fat_image.h"

namespace catlabel {
namespace {

constexpr int chainDepth = 2000;
constexpr int siblingDepth = 100;  // where a second folder waits until the chain is done

// Counts what the report file would get: the heads, and the longest.
class HeadCounter : public ByteSink {
 public:
  std::size_t writeSome(std::string_view bytes) override {
    if (bytes.rfind("A:\\", 0) == 0) {
      ++heads;
      longestHead = std::max(longestHead, bytes.size());
    }
    return bytes.size();
  }
  int heads = 0;
  std::size_t longestHead = 0;
};

void writeFileAt(int dirFd, const char* name) {
  const int fd = openat(dirFd, name, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "x", 1), 1);
  close(fd);
}

// ROOT/DIR/DIR/... chainDepth deep, with END.TXT at the bottom and SIDE
// beside the chain's directory at siblingDepth.
void makeChain(const std::string& root) {
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  for (int depth = 1; depth <= chainDepth; ++depth) {
    ASSERT_EQ(mkdirat(fd, "DIR", 0755), 0) << depth;
    if (depth == siblingDepth) {
      ASSERT_EQ(mkdirat(fd, "SIDE", 0755), 0);
      const int side = openat(fd, "SIDE", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      writeFileAt(side, "SIDE.TXT");
      close(side);
    }
    const int next = openat(fd, "DIR", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(next, 0) << depth;
    close(fd);
    fd = next;
  }
  writeFileAt(fd, "END.TXT");
  close(fd);
}

// Every directory of the chain is moved up into the root before the one
// above it is removed, so that nothing is ever named by a long path.
void removeChain(const std::string& root) {
  const int rootFd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (rootFd < 0) return;
  for (int step = 0;; ++step) {
    const std::string top = step % 2 ? "UP1" : "UP0", next = step % 2 ? "UP0" : "UP1";
    if (step == 0 && renameat(rootFd, "DIR", rootFd, top.c_str()) != 0) break;
    const int topFd = openat(rootFd, top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (topFd < 0) break;
    unlinkat(topFd, "END.TXT", 0);
    if (faccessat(topFd, "SIDE", F_OK, 0) == 0) {
      const int side = openat(topFd, "SIDE", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      unlinkat(side, "SIDE.TXT", 0);
      close(side);
      unlinkat(topFd, "SIDE", AT_REMOVEDIR);
    }
    const bool more = renameat(topFd, "DIR", rootFd, next.c_str()) == 0;
    close(topFd);
    unlinkat(rootFd, top.c_str(), AT_REMOVEDIR);
    if (!more) break;
  }
  close(rootFd);
}

class DeepWalkTest : public ::testing::Test, public testing::CatalogFixture {
 protected:
  void TearDown() override { removeChain(root.path()); }
  testing::TempDir root;
};

// 2,000 levels: the walk keeps its path in a list, not on the call stack,
// and no more than a few dozen directories open; the folder beside the chain
// is reached again after it.
TEST_F(DeepWalkTest, TwoThousandLevelsAreWalkedToTheBottomAndBack) {
  makeChain(root.path());
  HeadCounter counter;
  TextColumns headColumns(counter);
  ReportFileListing listing(program, headColumns, questions);
  program.run.modeText = "FILE";
  disk.mapDrive('A', root.path());
  disk.setDrive("A:");
  disk.changeDir("\\");
  scanDirectory(program, listing, Step::runReportFile);
  EXPECT_EQ(counter.heads, 1 + chainDepth + 1);  // the root, the chain, SIDE
  EXPECT_EQ(counter.longestHead, 2 + 4u * chainDepth);  // A: and \DIR at every level
  EXPECT_EQ(program.run.totalFiles, 2);  // END.TXT and SIDE.TXT
  EXPECT_EQ(disk.currentDir(), directoryText(std::vector<std::string>(siblingDepth - 1, "DIR")) + "\\SIDE");
}

// A FAT image of 20,000 nested folders: the walk stands in each folder of
// the image once, so the cost grows with the folders and not with their
// depth, and the bottom is reached with its file.
TEST(DeepImageWalk, TwentyThousandFolderLevelsOfAFatImageAreAllListed) {
  constexpr int imageDepth = 20000;
  testing::TempDir dir;
  const std::string image = dir.file("DEEP.IMG", testing::deepFat16Image(imageDepth));
  testing::CatalogFixture fixture;
  HeadCounter counter;
  TextColumns columns(counter);
  ReportFileListing listing(fixture.program, columns, fixture.questions);
  fixture.program.run.modeText = "FILE";
  fixture.disk.mapDrive('A', image);
  fixture.disk.setDrive("A:");
  fixture.disk.changeDir("\\");
  scanDirectory(fixture.program, listing, Step::runReportFile);
  EXPECT_EQ(counter.heads, 1 + imageDepth);
  EXPECT_EQ(counter.longestHead, 2 + 2u * imageDepth);  // A: and \D at every level
  EXPECT_EQ(fixture.program.run.totalFiles, 1);  // END.TXT at the bottom
}

// A name that the directory gave but that is gone when it is looked at is no
// file: it is not listed, and the names beside it keep theirs.
TEST(HostDirectoryReading, AFileRemovedBetweenTheReadAndTheLookIsNotListed) {
  testing::TempDir dir;
  for (const char* name : {"A.TXT", "GONE.TXT", "C.TXT"}) dir.file(name, "x");
  const int fd = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  std::vector<HostName> names;
  ASSERT_TRUE(readHostNames(fd, names));
  ASSERT_EQ(names.size(), 3u);
  ASSERT_EQ(unlink((dir / "GONE.TXT").c_str()), 0);
  const std::shared_ptr<const HostListing> listing = listingOfNames(fd, names, HostDetail::datesAndSizes);
  close(fd);
  std::vector<std::string> files;
  for (const HostEntry& entry : listing->entries)
    if (entry.kind == EntryKind::file) files.push_back(entry.shortName);
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"A.TXT", "C.TXT"}));
  ASSERT_NE(listing->find("A.TXT"), nullptr);
  EXPECT_EQ(listing->find("A.TXT")->info.size, 1u);
}

}  // namespace
}  // namespace catlabel
