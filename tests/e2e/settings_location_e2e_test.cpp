// Where a copy of the built program keeps its settings: in the user's
// ~/.config/catlabel, or beside itself when a CATLABEL.PRM stands there;
// an installed catlabel has catlabel-pdf and the manual pages with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/tmux_session.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;

const char* mainScreenText = "F10 or ESC - Quit CATLABEL";

// The program installed under a prefix of its own, or copied into a folder,
// run by a user whose home is another fresh folder; F10 quits and saves.
class SettingsLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    fs::create_directories(home());
  }
  // cmake --install of the build the tests belong to.
  void install() const {
    const std::string buildDir = fs::path(CATLABEL_BINARY).parent_path().string();
    const std::string command =
        "cmake --install '" + buildDir + "' --prefix '" + prefix().string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  void copyProgram() const {
    fs::create_directories(programDir());
    fs::copy_file(CATLABEL_BINARY, programDir() / "catlabel");
  }
  fs::path prefix() const { return fs::path(folder.path()) / "opt"; }
  fs::path programDir() const { return prefix() / "bin"; }
  fs::path home() const { return fs::path(folder.path()) / "user"; }
  fs::path userSettings() const { return home() / ".config" / "catlabel"; }

  // The main screen as it came up, after the program has quit with F10.
  std::string runAndQuit() {
    TmuxSession session("env -u XDG_CONFIG_HOME HOME='" + home().string() + "' '" +
                        (programDir() / "catlabel").string() + "' --quiet; echo DONE $?");
    EXPECT_TRUE(session.waitFor(mainScreenText)) << session.capture();
    const std::string screen = session.capture();
    session.sendKeys("F10");
    EXPECT_TRUE(session.waitFor("DONE 0")) << session.capture();
    return screen;
  }
  testing::TempDir folder;
};

TEST_F(SettingsLocation, AnInstalledCopyKeepsTheSettingsInTheUsersConfigFolder) {
  install();
  EXPECT_TRUE(fs::is_regular_file(prefix() / "share" / "man" / "man1" / "catlabel.1"));
  EXPECT_TRUE(fs::is_regular_file(prefix() / "share" / "man" / "man1" / "catlabel-pdf.1"));
  // catlabel-pdf beside catlabel, and it runs from there.
  const std::string renderer = (programDir() / "catlabel-pdf").string();
  EXPECT_EQ(testing::outputOf(folder.path(), "printf 'X\r\n' | '" + renderer + "' | head -c 5"), "%PDF-");
  EXPECT_TRUE(fs::is_regular_file(prefix() / "share" / "doc" / "catlabel" / "user-guide.md"));
  runAndQuit();
  EXPECT_TRUE(fs::is_regular_file(userSettings() / "CATLABEL.PRM"));
  EXPECT_FALSE(fs::exists(programDir() / "CATLABEL.PRM"));
  // A second start reads them back from there.
  testing::writeHostFile(userSettings() / "CATLABEL.PRM", "\"*.DOC\"\r\n");
  EXPECT_NE(line(runAndQuit(), 5).find("*.DOC"), std::string::npos);
}

TEST_F(SettingsLocation, APortableCopyKeepsTheSettingsBesideItself) {
  copyProgram();
  // A short file: what it has is read, the rest takes the defaults.
  testing::writeHostFile(programDir() / "CATLABEL.PRM", "\"*.TXT\"\r\n");
  const std::string screen = runAndQuit();
  EXPECT_NE(line(screen, 5).find("*.TXT"), std::string::npos) << screen;
  const std::string saved = testing::readHostFile(programDir() / "CATLABEL.PRM");
  EXPECT_EQ(saved.rfind("\"*.TXT\"\r\n", 0), 0u) << saved;
  EXPECT_GT(saved.size(), 40u) << "the file was not written again: " << saved;
  EXPECT_FALSE(fs::exists(home() / ".config")) << "nothing is kept in the user's folder";
}

// A damaged CATLABEL.PRM never stops the start: what stands before the
// damage is read and the rest takes the defaults; quitting keeps the file as
// CATLABEL.PRM.BAD before the new one takes its place.
TEST(DamagedSettings, TheProgramStartsAndQuittingKeepsTheDamagedFile) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  testing::TempDir home;
  const std::string damaged = "\"*.COM\"\r\n 3  1  40000  8  2  0 \r\n";
  testing::writeHostFile(home / "CATLABEL.PRM", damaged);
  TmuxSession session(std::string(CATLABEL_BINARY) + " --quiet --home '" + home.path() + "'; echo DONE $?");
  ASSERT_TRUE(session.waitFor(mainScreenText)) << session.capture();
  EXPECT_NE(line(session.capture(), 5).find("*.COM"), std::string::npos) << session.capture();
  session.sendKeys("F10");
  ASSERT_TRUE(session.waitFor("DONE 0")) << session.capture();
  EXPECT_EQ(testing::readHostFile(home / "CATLABEL.PRM.BAD"), damaged);
  const std::string saved = testing::readHostFile(home / "CATLABEL.PRM");
  EXPECT_EQ(saved.rfind("\"*.COM\"\r\n 3  1  0  8  2  0 \r\n", 0), 0u) << saved;
}

}  // namespace
}  // namespace catlabel::e2e
