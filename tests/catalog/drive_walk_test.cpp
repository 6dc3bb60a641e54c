// The walk over fixture trees mapped as a drive, through the disk services.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "catalog/program_disk.h"
#include "catalog_fixture.h"
#include "platform/drives/disk_fixture.h"

namespace catlabel {
namespace {

using Lines = std::vector<std::string>;

class DriveWalkTest : public ::testing::Test, public testing::CatalogFixture {
 protected:
  DriveWalkTest() { fileRun(); }
  Lines walk() {
    disk.mapDrive('A', root.path());
    disk.setDrive("A:");
    disk.changeDir("\\");
    scanDirectory(program, listing(), Step::runReportFile);
    return fileLines();
  }
  static Lines headers(const Lines& lines) {
    Lines found;
    for (const std::string& line : lines)
      if (line.rfind("A:", 0) == 0) found.push_back(line.substr(0, line.find(' ')));
    return found;
  }
  testing::TempDir root;
};

TEST_F(DriveWalkTest, DepthFirstInNameOrderSkippingHiddenDirectories) {
  root.file("B.TXT", "bb");
  root.file("A.TXT", "a");
  root.file(".profile", "hidden file");
  root.file("ZED/Z.TXT", "z");
  root.file("ALPHA/ONE.TXT", "1");
  root.file("ALPHA/DEEP/TWO.TXT", "2");
  root.file(".git/config", "x");
  const Lines lines = walk();
  EXPECT_EQ(headers(lines), (Lines{"A:\\", "A:\\ALPHA", "A:\\ALPHA\\DEEP", "A:\\ZED"}));
  EXPECT_EQ(lines[1].substr(0, 16), "    A       .TXT");
  EXPECT_EQ(lines[2].substr(0, 16), "    B       .TXT");
  EXPECT_EQ(program.run.totalFiles, 6);  // the hidden file is listed
  EXPECT_EQ(disk.currentDir(), "\\ZED");
}

// A drive path that the user types holds at most 64 characters, but the walk
// goes into each directory from the one above it: a folder twelve deep is
// listed under its whole drive path, in the report file and on the screen.
TEST_F(DriveWalkTest, AFolderTwelveDeepIsListedUnderItsWholeDrivePath) {
  std::string deep;
  for (const char* name : {"FOLDER01", "FOLDER02", "FOLDER03", "FOLDER04", "FOLDER05", "FOLDER06", "DIR07", "DIR08",
                           "DIR09", "DIR10", "DIR11", "DIR12"})
    deep += std::string(deep.empty() ? "" : "/") + name;
  root.file(deep + "/IN.TXT", "1");
  root.file(deep + "/DIR13/ALSO.TXT", "22");
  root.file("ZED/Z.TXT", "z");
  std::string drivePath = "\\" + deep;
  std::replace(drivePath.begin(), drivePath.end(), '/', '\\');
  ASSERT_EQ(drivePath.size(), 90u);
  const Lines lines = walk();
  const Lines found = headers(lines);
  ASSERT_EQ(found.size(), 15u);  // the root, twelve levels, DIR13, ZED
  EXPECT_EQ(found[12], "A:" + drivePath);
  EXPECT_EQ(found[13], "A:" + drivePath + "\\DIR13");
  EXPECT_EQ(found.back(), "A:\\ZED");
  const auto head = std::find(lines.begin(), lines.end(), "A:" + drivePath);
  ASSERT_NE(head, lines.end());  // a long path ends its line before the byte total
  EXPECT_EQ(head[1], std::string(31 + 11, ' ') + "1 BYTES");
  EXPECT_EQ(head[2].substr(0, 26), "    IN      .TXT         1");
  EXPECT_EQ(program.run.totalFiles, 3);

  screenRun();
  program.run.stop = RunStop::nonstop;
  program.run.totalFiles = 0;
  walk();
  EXPECT_EQ(program.run.totalFiles, 3);
  EXPECT_EQ(disk.currentDir(), "\\ZED");
}

TEST_F(DriveWalkTest, ZipMembersFollowTheirArchive) {
  if (std::system("command -v zip >/dev/null 2>&1") != 0) GTEST_SKIP() << "zip is not installed";
  root.file("zeta.txt", "zzzz");
  root.file("alpha.txt", "aa");
  root.file("NOTES.TXT", "notes");
  ASSERT_EQ(std::system(("cd " + root.path() + " && zip -q ARCHIVE.ZIP zeta.txt alpha.txt && rm zeta.txt alpha.txt")
                            .c_str()),
            0);
  program.settings.listArchives = true;
  const Lines lines = walk();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].substr(0, 16), "    ARCHIVE .ZIP");
  EXPECT_EQ(lines[2].substr(0, 26), "    zeta    .txt         4");
  EXPECT_EQ(lines[3].substr(0, 26), "    alpha   .txt         2");
  EXPECT_EQ(lines[4].substr(0, 16), "    NOTES   .TXT");
  EXPECT_EQ(program.run.totalFiles, 2);
}

// A bind mount made for one test and undone by it.
class BindMount {
 public:
  BindMount(const std::string& source, const std::string& target) : target_(target) {
    mounted_ = mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
    error_ = mounted_ ? 0 : errno;
  }
  ~BindMount() {
    if (mounted_ && umount(target_.c_str()) != 0) umount2(target_.c_str(), MNT_DETACH);
  }
  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;
  bool mounted() const { return mounted_; }
  int error() const { return error_; }

 private:
  std::string target_;
  bool mounted_ = false;
  int error_ = 0;
};

// A folder that leads back to one on the walk's own path is not entered, so
// each file is listed once; the same folder reached beside the path is no
// loop and is walked under both names.
TEST(BindMountWalk, AFolderAlreadyOnThePathIsNotEnteredAgain) {
  if (geteuid() != 0) GTEST_SKIP() << "bind mounts need root";
  struct Case {
    const char* what;
    const char* source;  // below the drive root; "" for the root itself
    const char* target;
    Lines headers;
    int files;
  };
  const Case cases[] = {
      {"the root inside itself", "", "B/LOOP", {"A:\\", "A:\\B", "A:\\B\\C", "A:\\SRC"}, 2},
      {"a folder inside itself, deeper", "B", "B/C/LOOP", {"A:\\", "A:\\B", "A:\\B\\C", "A:\\SRC"}, 2},
      {"a folder beside the path", "SRC", "B/SIDE", {"A:\\", "A:\\B", "A:\\B\\C", "A:\\B\\SIDE", "A:\\SRC"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::CatalogFixture fixture;
    testing::TempDir root;
    root.file("ROOT.TXT", "r");
    root.file("SRC/S.TXT", "s");
    root.dir("B/C");
    root.dir(c.target);
    const BindMount bind(root / c.source, root / c.target);
    if (!bind.mounted()) GTEST_SKIP() << "mount --bind refused: " << std::strerror(bind.error());
    fixture.fileRun();
    fixture.disk.mapDrive('A', root.path());
    fixture.disk.setDrive("A:");
    fixture.disk.changeDir("\\");
    scanDirectory(fixture.program, fixture.listing(), Step::runReportFile);
    Lines found;
    for (const std::string& line : fixture.fileLines())
      if (line.rfind("A:", 0) == 0) found.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(found, c.headers);
    EXPECT_EQ(fixture.program.run.totalFiles, c.files);
  }
}

}  // namespace
}  // namespace catlabel
