#include <gtest/gtest.h>

#include "platform/disk_fixture.h"
#include "platform/disk_services.h"
#include "platform/io_error.h"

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
