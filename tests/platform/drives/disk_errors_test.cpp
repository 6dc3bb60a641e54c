#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"
#include "platform/drives/unprivileged.h"
#include "platform/io/host_errors.h"
#include "platform/io/io_error.h"
#include "support/failure_code.h"

namespace catlabel {
namespace {

using testing::failureCode;
using testing::TempDir;

class DiskErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.file("EMPTY.TXT", "");
    dir.file("RO.TXT", "keep");
    dir.dir("GAMES");
    dir.dir("RO");
    chmod(dir.path().c_str(), 0755);
    chmod((dir / "RO").c_str(), 0555);
    chmod((dir / "RO.TXT").c_str(), 0444);
    disk.mapDrive('T', dir.path());
    disk.mapDrive('G', dir.dir("GONE"));
    std::filesystem::remove(dir / "GONE");
    disk.setDrive("T");
  }
  TempDir dir;
  DiskServices disk;
};

TEST_F(DiskErrorsTest, HostFailuresBecomeTheSystemsCodes) {
  struct Case {
    const char* what;
    std::function<void()> operation;
    int code;
  } cases[] = {
      {"missing file", [&] { disk.openRead("T:\\NOPE.TXT"); }, errorCode::fileNotFound},
      {"missing directory", [&] { disk.openRead("T:\\NODIR\\X.TXT"); }, errorCode::pathNotFound},
      {"missing directory for a new file", [&] { disk.openWrite("\\NODIR\\X.TXT"); }, errorCode::pathNotFound},
      {"unmapped drive", [&] { disk.openRead("Q:\\X.TXT"); }, errorCode::diskNotReady},
      {"drive root gone", [&] { disk.openAppend("G:\\X.TXT"); }, errorCode::diskNotReady},
      {"not an 8.3 name", [&] { disk.openWrite("LONGFILENAME.TXT"); }, errorCode::badFileName},
      {"wildcard", [&] { disk.openRead("*.TXT"); }, errorCode::badFileName},
      {"no name", [&] { disk.openRead("T:\\GAMES\\"); }, errorCode::badFileName},
      {"over-long path", [&] { disk.openRead("\\GAMES" + std::string(130, '\\') + "X.TXT"); }, errorCode::badFileName},
      {"directory as a file", [&] { disk.openRead("GAMES"); }, errorCode::fileNotFound},
      {"directory written as a file", [&] { disk.openWrite("GAMES"); }, errorCode::badFileName},
      {"past the end", [&] { disk.openRead("EMPTY.TXT")->readItem(); }, errorCode::inputPastEnd},
      {"full disk", [&] { disk.openHostForWriting("/dev/full")->write("x"); }, errorCode::diskFull},
  };
  for (const Case& c : cases) EXPECT_EQ(failureCode(c.operation), c.code) << c.what;
}

TEST_F(DiskErrorsTest, WriteProtectionAsAnUnprivilegedUser) {
  int result = testing::runUnprivileged([&] {
    DiskServices nobody;
    nobody.mapDrive('T', dir.path());
    nobody.setDrive("T");
    if (failureCode([&] { nobody.openWrite("\\RO\\NEW.TXT"); }) != errorCode::permissionDenied) return 1;
    if (failureCode([&] { nobody.openReplace("\\RO\\NEW.TXT"); }) != errorCode::permissionDenied) return 2;
    if (failureCode([&] { nobody.openAppend("RO.TXT"); }) != errorCode::permissionDenied) return 3;
    if (failureCode([&] { nobody.openWrite("RO.TXT"); }) != errorCode::permissionDenied) return 4;
    if (nobody.openRead("RO.TXT")->readLine() != "keep") return 5;
    return 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(testing::readHostFile(dir / "RO.TXT"), "keep");
}

TEST(HostErrorsTest, ErrnoValuesMapToCodes) {
  struct Case {
    int hostErrno;
    bool directoryComponent;
    int code;
  } cases[] = {{ENOENT, false, 53}, {ENOENT, true, 76}, {ENOTDIR, false, 76}, {EACCES, false, 70},
               {EPERM, false, 70},  {EROFS, false, 70},  {ENOSPC, false, 61},  {EDQUOT, false, 61},
               {EIO, false, 57},    {ENAMETOOLONG, false, 64}, {ENXIO, false, 71}};
  for (const Case& c : cases) EXPECT_EQ(errorCodeFor(c.hostErrno, c.directoryComponent), c.code) << c.hostErrno;
}

}  // namespace
}  // namespace catlabel
