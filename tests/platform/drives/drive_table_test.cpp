#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"
#include "platform/io/io_error.h"
#include "support/failure_code.h"

namespace catlabel {
namespace {

using testing::TempDir;

class DriveTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.file("README", "x");
    dir.dir("GAMES/OLD");
    disk.mapDrive('T', dir.path());
  }
  int codeOf(std::string_view path) {
    return testing::failureCode([&] { disk.changeDirectory(path); });
  }
  TempDir dir;
  DiskServices disk;
};

TEST_F(DriveTableTest, CIsCurrentAtTheHostWorkingDirectory) {
  DiskServices fresh;
  EXPECT_EQ(fresh.currentDrive(), 'C');
  EXPECT_EQ(fresh.driveRoot('C'), "/");
  std::optional<std::string> host = fresh.hostPath("C:" + fresh.currentDir("C"));
  ASSERT_TRUE(host);
  EXPECT_EQ(std::filesystem::canonical(*host), std::filesystem::current_path());
}

TEST_F(DriveTableTest, PathsGoToTheFirstFreeLetter) {
  EXPECT_EQ(disk.mapToFreeLetter(dir / "GAMES"), 'A');
  EXPECT_EQ(disk.mapToFreeLetter(dir.path()), 'B');
  EXPECT_EQ(disk.driveRoot('A'), std::filesystem::canonical(dir / "GAMES").string());
  EXPECT_THROW(disk.mapDrive('D', dir / "README"), std::invalid_argument);
  EXPECT_THROW(disk.mapDrive('1', dir.path()), std::invalid_argument);
}

TEST_F(DriveTableTest, DriveValidityAndSelection) {
  disk.mapDrive('E', dir.dir("GONE"));
  std::filesystem::remove(dir / "GONE");
  struct Case {
    const char* drive;
    bool valid;
  } cases[] = {{"", false}, {"T", true}, {"t:", true}, {"T:\\X", true}, {"Q", false}, {"1", false}, {"E:", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(disk.driveValid(c.drive), c.valid) << c.drive;
    disk.setDrive("C");
    disk.setDrive(c.drive);
    EXPECT_EQ(disk.currentDrive(), c.valid ? 'T' : 'C') << c.drive;
  }
}

TEST_F(DriveTableTest, LastDriveStepsUpWhileLettersAreMapped) {
  disk.mapDrive('D', dir.path());
  disk.mapDrive('G', dir.path());
  EXPECT_EQ(disk.lastDrive(), 'D');
  disk.setDrive("G");
  EXPECT_EQ(disk.lastDrive(), 'G');
  EXPECT_EQ(disk.currentDrive(), 'G');
}

TEST_F(DriveTableTest, EachDriveKeepsItsOwnCurrentDirectory) {
  std::string cDir = disk.currentDir();
  EXPECT_EQ(disk.currentDir("T"), "\\");
  disk.changeDir("T:\\games");
  EXPECT_EQ(disk.currentDir("T:"), "\\GAMES");
  EXPECT_EQ(disk.currentDir(), cDir);
  EXPECT_EQ(disk.currentDrive(), 'C');
  disk.setDrive("T");
  disk.changeDir("OLD");
  EXPECT_EQ(disk.currentDir(), "\\GAMES\\OLD");
  disk.changeDir("..");
  EXPECT_EQ(disk.currentDir(), "\\GAMES");
  disk.changeDir("\\");
  EXPECT_EQ(disk.currentDir(), "\\");
  EXPECT_EQ(disk.currentDir("Q"), "");
}

TEST_F(DriveTableTest, FailedDirectoryChangesThrowOrStayQuiet) {
  disk.setDrive("T");
  disk.changeDir("\\GAMES");
  std::string sixtyFive = "\\GAMES" + std::string(59, '\\');
  struct Case {
    std::string path;
    int code;
  } cases[] = {{"T:\\NOPE", errorCode::pathNotFound}, {"T:\\README", errorCode::pathNotFound},
               {"\\GAMES\\NOPE\\OLD", errorCode::pathNotFound}, {"Q:\\", errorCode::diskNotReady},
               {"", errorCode::badFileName}, {sixtyFive, errorCode::badFileName}, {"T:\\G*", errorCode::badFileName}};
  for (const Case& c : cases) {
    disk.changeDir(c.path);
    EXPECT_EQ(disk.currentDir(), "\\GAMES") << c.path;
    EXPECT_EQ(codeOf(c.path), c.code) << c.path;
    EXPECT_EQ(disk.currentDir(), "\\GAMES") << c.path;
  }
  EXPECT_EQ(codeOf(sixtyFive.substr(0, 64)), 0);  // 64 characters are allowed
}

TEST_F(DriveTableTest, ProgramPathIsInDriveFormOnC) {
  dir.file("My Prog/catlabel", "");
  disk.setProgramHostPath(dir / "My Prog/catlabel");
  std::string path = disk.programPath();
  EXPECT_EQ(path.substr(0, 3), "C:\\");
  EXPECT_TRUE(path.ends_with("\\MYPROG~1\\CATLABEL")) << path;
  EXPECT_EQ(disk.hostPath(path), std::filesystem::canonical(dir / "My Prog/catlabel").string());
  disk.setProgramHostPath(dir / "missing");
  EXPECT_EQ(disk.programPath(), "");
  DiskServices running;
  EXPECT_EQ(running.hostPath(running.programPath()), std::filesystem::canonical("/proc/self/exe").string());
}

// Sets an environment variable for one scope, or removes it.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The settings go to the per-user directory unless a CATLABEL.PRM beside the
// program makes it a portable copy; --home wins over both.
TEST_F(DriveTableTest, TheSettingsDirectoryIsChosenByHomeThenAPortableCopyThenTheUserDirectory) {
  struct Case {
    const char* name;
    const char* settingsBesideProgram;  // host name of a settings file in T:\GAMES, or null
    std::optional<std::string> xdgConfigHome;  // relative to the test folder; absolute unless it starts with "rel:"
    const char* homeOption;                    // --home, relative to the test folder, or null
    const char* expectedHost;                  // the chosen directory, relative to the test folder
  };
  const Case cases[] = {
      {"writable program directory without settings", nullptr, {}, nullptr, "user/.config/catlabel"},
      {"XDG_CONFIG_HOME is used", nullptr, "xdg", nullptr, "xdg/catlabel"},
      {"a relative XDG_CONFIG_HOME is ignored", nullptr, "rel:xdg", nullptr, "user/.config/catlabel"},
      {"portable copy", "CATLABEL.PRM", "xdg", nullptr, "GAMES"},
      {"portable copy, host name in lower case", "catlabel.prm", {}, nullptr, "GAMES"},
      {"another settings file does not make a portable copy", "CATLABEL.LSR", {}, nullptr, "user/.config/catlabel"},
      {"--home wins over a portable copy", "CATLABEL.PRM", "xdg", "chosen/place", "chosen/place"},
  };
  for (const Case& c : cases) {
    TempDir root;
    root.dir("GAMES");
    root.dir("user");
    if (c.settingsBesideProgram) root.file(std::string("GAMES/") + c.settingsBesideProgram, "\"*.*\"\r\n");
    std::optional<std::string> xdg = c.xdgConfigHome;
    if (xdg) xdg = xdg->starts_with("rel:") ? xdg->substr(4) : root / *xdg;
    ScopedEnvironment home("HOME", root / "user");
    ScopedEnvironment config("XDG_CONFIG_HOME", xdg);
    DiskServices services;
    services.mapDrive('T', root.path());
    if (c.homeOption) services.setHomeOverride(root / c.homeOption);
    const std::string chosen = services.homeDirFor("T:\\GAMES", "CATLABEL.PRM");
    ASSERT_TRUE(chosen.ends_with("\\")) << c.name << ": " << chosen;
    EXPECT_EQ(services.hostPath(chosen.substr(0, chosen.size() - 1)),
              std::filesystem::canonical(root / c.expectedHost).string())
        << c.name << ": " << chosen;
  }
}

// The running program's folder is read by its names before its drive form is
// worked out: any case of the settings file's name makes a portable copy.
TEST(DriveTableProgramFolderTest, APortableCopyBesideTheRunningProgramIsFoundInAnyCase) {
  const struct {
    const char* besideProgram;  // host name of a file beside the program, or null
    bool portable;
  } cases[] = {{nullptr, false}, {"CATLABEL.PRM", true}, {"catlabel.prm", true}, {"Catlabel.Prm", true},
               {"CATLABEL.PRM.OLD", false}, {"catlabel~1.prm", false}};
  for (const auto& c : cases) {
    TempDir root;
    const std::string program = root.file("bin/catlabel", "program");
    if (c.besideProgram) root.file(std::string("bin/") + c.besideProgram, "\"*.*\"\r\n");
    ScopedEnvironment config("XDG_CONFIG_HOME", root / "xdg");
    DiskServices disk;
    disk.setProgramHostPath(program);
    bool programDirAsked = false;
    const std::string chosen = disk.homeDirFor(
        [&] {
          programDirAsked = true;
          const std::string path = disk.programPath();
          return path.substr(0, path.rfind('\\'));
        },
        "CATLABEL.PRM");
    const std::optional<std::string> host = disk.hostPath(chosen.substr(0, chosen.size() - 1));
    ASSERT_TRUE(host) << chosen;
    EXPECT_EQ(*host, std::filesystem::canonical(root / (c.portable ? "bin" : "xdg/catlabel")).string())
        << (c.besideProgram ? c.besideProgram : "none");
    EXPECT_EQ(programDirAsked, c.portable) << (c.besideProgram ? c.besideProgram : "none");
  }
}

TEST_F(DriveTableTest, AHomeDirectoryThatCannotBeMadeIsAWrongCommandLine) {
  dir.file("plain", "x");
  EXPECT_THROW(disk.setHomeOverride(dir / "plain/settings"), std::invalid_argument);
}

}  // namespace
}  // namespace catlabel
