// A report file and a title file on a small disk that fills while they are
// written: the box names the file's own drive, a retry after space is freed
// goes on where the write stopped, a stop ends the line, and a file that the
// run created and could not write is not left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "output/print_run_fixture.h"
#include "platform/io/output_buffer.h"
#include "support/small_tmpfs.h"
#include "ui/titles_on_disk.h"

namespace catlabel::testing {
namespace {

const std::string fullBox = "Disk in Drive D: is Full";

// The date and time of a listing, the only bytes that differ between runs.
std::string withoutDateAndTime(const std::string& listing) {
  static const std::regex dateTime("\\d\\d-\\d\\d-\\d\\d\\d\\d   \\d\\d:\\d\\d:\\d\\d");
  return std::regex_replace(listing, dateTime, "MM-DD-YYYY   HH:MM:SS");
}

class FullDisk : public ::testing::Test, protected PrintRunFixture {
 protected:
  void SetUp() override {
    if (!disk_.unavailable().empty()) GTEST_SKIP() << disk_.unavailable();
    disk.mapDrive('D', disk_.path());
    // About 17 KB of listing, far more than the room left on D:.
    for (const char* folder : {"", "GAMES/", "TOOLS/"})
      for (int index = 100; index < 200; ++index) file(folder + std::string("F") + std::to_string(index) + ".TXT", "x");
    settings.dateTimeAtTop = true;
    settings.dateTimeAtBottom = true;
  }
  // The listing of an unhindered run, written to drive B:.
  std::string unhinderedListing() {
    diskRun("B:LIST.TXT");
    return readHostFile(driveB / "LIST.TXT");
  }
  std::string onD(const std::string& name) const { return readHostFile(disk_.path() + "/" + name); }
  bool onDExists(const std::string& name) const { return std::filesystem::exists(disk_.path() + "/" + name); }

  SmallTmpfs disk_;
};

TEST_F(FullDisk, ARetryAfterSpaceIsFreedGoesOnWhereTheWriteStopped) {
  const std::string expected = unhinderedListing();
  ASSERT_GT(expected.size(), 12000u);
  disk_.fillLeaving(8192);
  console.whenShown(20, 24, fullBox, {}, {Key("k")});  // still full: the box comes back
  console.whenShown(20, 24, fullBox, [&] { disk_.freeSpace(); }, {Key("k")});
  diskRun("D:LIST.TXT");
  EXPECT_EQ(console.answersLeft(), 0u);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(withoutDateAndTime(onD("LIST.TXT")), withoutDateAndTime(expected));
}

// The partial listing stays as far as it got. The disk has no room even for
// the line end then, so the next run to the file begins with it.
TEST_F(FullDisk, AStopLeavesThePartialListingAndTheNextRunStartsOnALineOfItsOwn) {
  const std::string expected = unhinderedListing();
  disk_.fillLeaving(8192);
  console.whenShown(20, 24, fullBox, {}, {Key("\x1B")});
  diskRun("D:LIST.TXT");
  EXPECT_EQ(console.answersLeft(), 0u);
  const std::string partial = onD("LIST.TXT");
  ASSERT_FALSE(partial.empty());
  ASSERT_NE(partial.back(), '\n') << "the disk filled at a line end: the test shows nothing";
  EXPECT_EQ(withoutDateAndTime(expected).rfind(withoutDateAndTime(partial), 0), 0u) << "not a part of the listing";
  for (int row = 17; row <= 23; ++row) EXPECT_EQ(console.rowText(row, 5, 77), std::string(73, ' ')) << row;

  disk_.freeSpace();
  diskRun("D:LIST.TXT");
  const std::string lineEnd = partial.back() == '\r' ? "\n" : "\r\n";
  EXPECT_EQ(withoutDateAndTime(onD("LIST.TXT")), withoutDateAndTime(partial + lineEnd + expected));
}

// A new file that nothing could be written to is removed; a file that was
// there before (one whole page of the tmpfs, so nothing more fits) keeps
// every byte.
TEST_F(FullDisk, AReportFileThatTheRunCreatedAndCouldNotWriteIsRemoved) {
  const std::string old = std::string(4094, 'o') + "\r\n";
  writeHostFile(disk_.path() + "/OLD.TXT", old);
  disk_.fillLeaving(0);
  for (const char* name : {"NEW.TXT", "OLD.TXT"}) {
    console.whenShown(20, 24, fullBox, {}, {Key("q")});
    diskRun(std::string("D:") + name);
    EXPECT_EQ(console.answersLeft(), 0u) << name;
  }
  EXPECT_FALSE(onDExists("NEW.TXT"));
  EXPECT_EQ(onD("OLD.TXT"), old);
}

TEST_F(FullDisk, ATitleWaitsForRoomOrIsNotLeftBehind) {
  settings.driveSpec = "D:";
  program.screen.listTitle = "MY GAMES";
  disk_.fillLeaving(0);
  console.whenShown(20, 24, fullBox, {}, {Key("\x1B")});
  EXPECT_THROW(saveTitle(program), AbandonRoutine);
  EXPECT_FALSE(onDExists("CATLABEL.TTL"));

  console.whenShown(20, 24, fullBox, [&] { disk_.freeSpace(); }, {Key("k")});
  saveTitle(program);
  EXPECT_EQ(console.answersLeft(), 0u);
  EXPECT_EQ(onD("CATLABEL.TTL"), "\"MY GAMES\"\r\n");
  EXPECT_TRUE(console.wasShown(20, 25, "Title Saved On Drive D:"));
}

// A listing of several buffers' worth, on a disk that fills while the walk
// is still going: the failing write is one of the buffer's in the middle of
// the run, and either way the file holds each byte of the listing once.
class FullDiskMidRun : public ::testing::Test, protected PrintRunFixture {
 protected:
  void SetUp() override {
    if (!disk_.unavailable().empty()) GTEST_SKIP() << disk_.unavailable();
    disk.mapDrive('D', disk_.path());
    for (const char* folder : {"", "GAMES/", "TOOLS/", "TOOLS/OLD/"})
      for (int index = 1000; index < 2200; ++index)
        file(folder + std::string("F") + std::to_string(index) + ".TXT", "x");
    settings.dateTimeAtBottom = true;
    expected_ = withoutDateAndTime((diskRun("B:LIST.TXT"), readHostFile(driveB / "LIST.TXT")));
    ASSERT_GT(expected_.size(), 3 * OutputBuffer::capacity);
    disk_.fillLeaving(OutputBuffer::capacity + 20000);
  }
  std::string onD() const { return withoutDateAndTime(readHostFile(disk_.path() + "/LIST.TXT")); }
  // The box came with more than a buffer of the listing still to write.
  void expectMidRun(std::size_t writtenAtBox) const {
    EXPECT_GT(writtenAtBox, OutputBuffer::capacity);
    EXPECT_LT(writtenAtBox + OutputBuffer::capacity, expected_.size());
  }

  SmallTmpfs disk_{"512k"};
  std::string expected_;
};

TEST_F(FullDiskMidRun, ARetryGoesOnWithTheBufferWhereItsWriteStopped) {
  std::size_t writtenAtBox = 0;
  console.whenShown(20, 24, fullBox, [&] {
    writtenAtBox = readHostFile(disk_.path() + "/LIST.TXT").size();
    disk_.freeSpace();
  }, {Key("k")});
  diskRun("D:LIST.TXT");
  EXPECT_EQ(console.answersLeft(), 0u);
  expectMidRun(writtenAtBox);
  EXPECT_EQ(onD(), expected_);
}

TEST_F(FullDiskMidRun, AStopKeepsWhatGotOutAndNothingOfTheBuffer) {
  console.whenShown(20, 24, fullBox, {}, {Key("q")});
  diskRun("D:LIST.TXT");
  EXPECT_EQ(console.answersLeft(), 0u);
  const std::string partial = onD();
  expectMidRun(partial.size());
  EXPECT_EQ(expected_.rfind(partial, 0), 0u) << "not a part of the listing";
}

}  // namespace
}  // namespace catlabel::testing
