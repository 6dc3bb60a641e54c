#include <gtest/gtest.h>

#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"
#include "platform/io/io_error.h"

namespace catlabel {
namespace {

using testing::TempDir;

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    disk.mapDrive('T', dir.path());
    disk.setDrive("T");
  }
  TempDir dir;
  DiskServices disk;
};

TEST_F(FileAccessTest, LinesEndAtCrLfOrLoneLfAndThenInputPastEnd) {
  dir.file("LINES.TXT", "one\r\ntwo\nthree");
  auto file = disk.openRead("T:\\LINES.TXT");
  EXPECT_EQ(file->readLine(), "one");
  EXPECT_EQ(file->readLine(), "two");
  EXPECT_FALSE(file->atEnd());
  EXPECT_EQ(file->readLine(), "three");
  EXPECT_TRUE(file->atEnd());
  try {
    file->readLine();
    FAIL() << "read past the end";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), errorCode::inputPastEnd);
  }
}

}  // namespace
}  // namespace catlabel

namespace catlabel {
namespace {

using testing::TempDir;

class FileFormatTest : public FileAccessTest {};

// Free-format reads: 'i' an item, 'n' a number, 'l' a line, each with what it gives.
TEST_F(FileFormatTest, ItemsNumbersAndLinesReadInTurn) {
  struct Read {
    char kind;
    std::string expected;
  };
  struct Case {
    std::string bytes;
    std::vector<Read> reads;
  } cases[] = {
      {"\"*.*\"\r\n 1  2 -3 \r\n", {{'i', "*.*"}, {'n', "1"}, {'n', "2"}, {'n', "-3"}}},
      {"1,\"8\xAB x 11 Page\"\r\n\"\x1B&l0O\"\r\n\"\"\r\n", {{'n', "1"}, {'i', "8\xAB x 11 Page"}, {'i', "\x1B&l0O"}, {'i', ""}}},
      {"FONT1.SFP, Times 10\r\nFONT2.SFP\r\nHelvetica\r\n",
       {{'i', "FONT1.SFP"}, {'l', " Times 10"}, {'i', "FONT2.SFP"}, {'l', "Helvetica"}}},
      {"\"a, b\" , c  ,d\n", {{'i', "a, b"}, {'i', "c"}, {'i', "d"}}},
      {" 1             2            -7\r\n", {{'n', "1"}, {'n', "2"}, {'n', "-7"}}},
      {"3.6, abc, 1E3,-2.5\r\n", {{'n', "4"}, {'n', "0"}, {'n', "1000"}, {'n', "-3"}}},
      {"a,,b", {{'i', "a"}, {'i', ""}, {'i', "b"}}},
      {"\r\n\r\n 12", {{'n', "12"}}},
  };
  for (const Case& c : cases) {
    dir.file("ITEMS.TXT", c.bytes);
    auto file = disk.openRead("ITEMS.TXT");
    for (const Read& read : c.reads) {
      std::string got = read.kind == 'i'   ? file->readItem()
                        : read.kind == 'n' ? std::to_string(file->readNumber())
                                           : file->readLine();
      EXPECT_EQ(got, read.expected) << c.bytes;
    }
    EXPECT_TRUE(file->atEnd()) << c.bytes;
    EXPECT_THROW(file->readItem(), IoError) << c.bytes;
  }
}

TEST_F(FileFormatTest, ABoundedReadKeepsTheStartAndGoesOnAfterTheWholeItemOrLine) {
  const std::string longText(100000, 'x');
  dir.file("LONG.TXT", longText + ",rest of line\r\n\"" + longText + "\", " + longText + "\r\nnext\r\n");
  auto file = disk.openRead("LONG.TXT");
  EXPECT_EQ(file->readItem(5), "xxxxx");
  EXPECT_EQ(file->readLine(4), "rest");
  EXPECT_EQ(file->readItem(3), "xxx") << "a quoted item";
  EXPECT_EQ(file->readItem(2), "xx");
  EXPECT_EQ(file->readLine(), "next");
  EXPECT_TRUE(file->atEnd());
}

TEST_F(FileFormatTest, ANumberTooLargeIsAnOverflow) {
  dir.file("BIG.TXT", "99999999999999999999999\r\n");
  try {
    disk.openRead("BIG.TXT")->readNumber();
    FAIL();
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), errorCode::overflow);
  }
}

// A file the program wrote holds a number wherever one belongs: anything
// else is told apart from the 0 that the free-format read makes of it.
TEST_F(FileFormatTest, ACheckedNumberMustBeANumberAsAWhole) {
  dir.file("NUMBERS.TXT", " 12 -5 +7 \"8\" 2.5 1E3 abc 12abc ,, + 3- \r\n");
  auto file = disk.openRead("NUMBERS.TXT");
  for (long expected : {12L, -5L, 7L, 8L, 3L, 1000L}) EXPECT_EQ(file->readCheckedNumber(), expected);
  for (const char* text : {"abc", "12abc", "(empty)", "+", "3-"}) {
    try {
      file->readCheckedNumber();
      ADD_FAILURE() << text << " was read";
    } catch (const IoError& error) {
      EXPECT_EQ(error.code(), errorCode::typeMismatch) << text;
    }
  }
  EXPECT_TRUE(file->atEnd());
}

TEST_F(FileFormatTest, BytesAcrossBufferBoundariesAndSeeks) {
  std::string bytes(200000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  dir.file("DATA.BIN", bytes);
  auto file = disk.openRead("data.bin");
  EXPECT_EQ(file->length(), bytes.size());
  for (std::uint64_t start : {65530ull, 131070ull, 10ull, 199990ull}) {
    file->seek(start);
    char chunk[20];
    std::size_t got = file->read(chunk, sizeof chunk);
    EXPECT_EQ(std::string(chunk, got), bytes.substr(start, 20)) << start;
    EXPECT_EQ(file->position(), start + got);
  }
  file->seek(65535);
  EXPECT_EQ(file->readByte(), static_cast<unsigned char>(bytes[65535]));
  EXPECT_EQ(file->readByte(), static_cast<unsigned char>(bytes[65536]));
  file->seek(300000);
  EXPECT_EQ(file->readByte(), -1);
  char none[4];
  EXPECT_EQ(file->read(none, 4), 0u);
  file->seek(0);
  std::string all(bytes.size(), '\0');
  EXPECT_EQ(file->read(all.data(), all.size() + 10), bytes.size());
  EXPECT_EQ(all, bytes);
}

TEST_F(FileFormatTest, NewFilesTakeTheUpperCaseNameAndExistingOnesKeepTheirs) {
  auto writer = disk.openWrite("new.txt");
  writer->writeLine("one");
  writer->write("two");
  writer->close();
  EXPECT_EQ(testing::readHostFile(dir / "NEW.TXT"), "one\r\ntwo");
  dir.file("notes.txt", "old");
  auto append = disk.openAppend("T:\\NOTES.TXT");
  append->writeLine();
  append->close();
  EXPECT_EQ(testing::readHostFile(dir / "notes.txt"), "old\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "NOTES.TXT"));
  disk.openWrite("NOTES.TXT")->close();
  EXPECT_EQ(testing::readHostFile(dir / "notes.txt"), "");
}

std::vector<std::string> hostNames(const std::string& path) {
  std::vector<std::string> names;
  for (auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(FileFormatTest, ReplacingKeepsTheOldFileUntilClose) {
  dir.file("CATLABEL.PRM", "old");
  {
    auto abandoned = disk.openReplace("CATLABEL.PRM");
    abandoned->write("half");
  }
  EXPECT_EQ(testing::readHostFile(dir / "CATLABEL.PRM"), "old");
  EXPECT_EQ(hostNames(dir.path()), std::vector<std::string>{"CATLABEL.PRM"});

  auto writer = disk.openReplace("CATLABEL.PRM");
  writer->writeLine("new");
  EXPECT_EQ(testing::readHostFile(dir / "CATLABEL.PRM"), "old");
  writer->close();
  EXPECT_EQ(testing::readHostFile(dir / "CATLABEL.PRM"), "new\r\n");
  EXPECT_EQ(hostNames(dir.path()), std::vector<std::string>{"CATLABEL.PRM"});

  // Through a link the file it points to is replaced, and the link stays.
  dir.file("real/settings.prm", "old");
  std::filesystem::create_symlink(dir / "real/settings.prm", dir / "LINKED.PRM");
  auto linked = disk.openReplace("LINKED.PRM");
  linked->write("new");
  linked->close();
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "LINKED.PRM"));
  EXPECT_EQ(testing::readHostFile(dir / "real/settings.prm"), "new");
}

// The copy of a damaged file sits beside it under a host name that no drive
// path gives, replaces an older copy whole, and leaves no temporary file.
TEST_F(FileFormatTest, AKeptCopyStandsBesideTheFileUnderItsHostNameAndASuffix) {
  const std::string bytes = std::string(100000, 'x') + "\r\nend";
  dir.file("CATLABEL.PRM", bytes);
  dir.file("CATLABEL.PRM.BAD", "an older copy");
  disk.keepCopy("T:\\CATLABEL.PRM", ".BAD");
  EXPECT_EQ(testing::readHostFile(dir / "CATLABEL.PRM.BAD"), bytes);
  EXPECT_EQ(testing::readHostFile(dir / "CATLABEL.PRM"), bytes);
  EXPECT_EQ(hostNames(dir.path()), (std::vector<std::string>{"CATLABEL.PRM", "CATLABEL.PRM.BAD"}));
  try {
    disk.keepCopy("T:\\NONE.PRM", ".BAD");
    ADD_FAILURE() << "a missing file was copied";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), errorCode::fileNotFound);
  }
}

TEST_F(FileFormatTest, OnlyARegularFileIsRemoved) {
  dir.file("GONE.TXT", "x");
  dir.dir("SUB");
  EXPECT_TRUE(disk.removeFile("T:\\GONE.TXT"));
  EXPECT_FALSE(std::filesystem::exists(dir / "GONE.TXT"));
  EXPECT_FALSE(disk.removeFile("T:\\GONE.TXT"));
  EXPECT_FALSE(disk.removeFile("T:\\SUB"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "SUB"));
}

}  // namespace
}  // namespace catlabel
