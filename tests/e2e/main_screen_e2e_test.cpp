// The real program in tmux at 80x25: the main screen as a user sees it,
// parameters stepped and typed, a title saved and read back, then F10.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/tmux_session.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using testing::readHostFile;
using testing::writeHostFile;

struct Dirs {
  testing::TempDir temp;
  fs::path base{temp.path()};
  Dirs() {
    fs::create_directories(base / "home");
    writeHostFile(base / "disk" / "GAMES" / "README.TXT", "hello\r\n");
  }
};

// Typed as text, not as key names; the texts hold no single quote.
void typeText(const TmuxSession& session, const std::string& text) { session.sendKeys("-l '" + text + "'"); }

TEST(EndToEnd, MainScreenParametersAndTitleOnDisk) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  Dirs dirs;
  const std::string command = std::string(CATLABEL_BINARY) + " --quiet --drive A=" + (dirs.base / "disk").string() +
                              " --home " + (dirs.base / "home").string() + " A; echo DONE $?";
  TmuxSession tmux(command);
  auto row = [&](int r) { return line(tmux.capture(), r - 1); };
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();
  ASSERT_TRUE(tmux.waitFor("Version 2.50   4/ 4/92"));
  EXPECT_EQ(row(5).substr(4, 25), "  1 - Disk Drive       A:");
  EXPECT_NE(row(10).find("6 - Format           5\u00BC Normal"), std::string::npos) << row(10);
  EXPECT_NE(row(11).find("IBM    \u251C\u2500\u2500\u2500\u2524"), std::string::npos) << row(11);
  EXPECT_NE(row(13).find("F10 or ESC - Quit CATLABEL"), std::string::npos);
  EXPECT_NE(row(24).find("5\u00BC\" Disk"), std::string::npos) << row(24);

  // Down opens the Filespec entry; Down again ends it and selects Sort Files by.
  tmux.sendKeys("Down");
  ASSERT_TRUE(tmux.waitFor("Enter Filespec  [*.*]? *.*"));
  tmux.sendKeys("BSpace BSpace BSpace");
  typeText(tmux, "  letters.text");
  tmux.sendKeys("Down");
  ASSERT_TRUE(tmux.waitFor("LETTERS.TEX")) << row(6);
  tmux.sendKeys("Right Space");
  ASSERT_TRUE(tmux.waitFor("3 - Sort Files by    Date"));

  // End selects the title and opens its entry.
  tmux.sendKeys("End");
  ASSERT_TRUE(tmux.waitFor("Enter A Title?"));
  typeText(tmux, "MY GAMES");
  tmux.sendKeys("Enter");
  tmux.sendKeys("s");
  ASSERT_TRUE(tmux.waitFor("Title Saved On Drive A:"));
  tmux.sendKeys("r");
  ASSERT_TRUE(tmux.waitFor("Title Retrieved From Drive A:"));
  EXPECT_NE(row(14).find("MY GAMES"), std::string::npos) << row(14);

  tmux.sendKeys("F10");
  ASSERT_TRUE(tmux.waitFor("DONE 0")) << tmux.capture();
  EXPECT_EQ(readHostFile(dirs.base / "disk" / "CATLABEL.TTL"), "\"MY GAMES\"\r\n");
  const std::string prm = readHostFile(dirs.base / "home" / "CATLABEL.PRM");
  ASSERT_FALSE(prm.empty());
  EXPECT_EQ(prm.substr(0, prm.find("\r\n")), "\"LETTERS.TEX\"");
  const std::string line2 = prm.substr(prm.find("\r\n") + 2, 3);
  EXPECT_EQ(line2, " 3 ") << "the sort key";
}

// Ctrl+C is Esc: it stops a listing at its pause, and on the main screen it
// quits as F10 does, saving the settings.
TEST(EndToEnd, CtrlCStopsAListingAndQuitsSavingTheSettings) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  Dirs dirs;
  for (int index = 0; index < 40; ++index)
    writeHostFile(dirs.base / "disk" / ("F" + std::to_string(100 + index) + ".TXT"), "x");
  const std::string command = std::string(CATLABEL_BINARY) + " --quiet --drive A=" + (dirs.base / "disk").string() +
                              " --home " + (dirs.base / "home").string() + " A; echo DONE $?";
  TmuxSession tmux(command);
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();
  tmux.sendKeys("5 Right");
  ASSERT_TRUE(tmux.waitFor("5 - Output Device    Screen")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(tmux.waitFor("Enter Q to Quit, N for Nonstop or ANY Key to continue?")) << tmux.capture();
  tmux.sendKeys("C-c");
  ASSERT_TRUE(tmux.waitForLine(24, "Press Any Key to Continue")) << tmux.capture();
  // The root is listed to its end; the walk stops at the header of GAMES.
  EXPECT_NE(tmux.capture().find("A:\\GAMES"), std::string::npos) << tmux.capture();
  EXPECT_EQ(tmux.capture().find("README"), std::string::npos) << "the listing went on after Ctrl+C";
  tmux.sendKeys("x");
  ASSERT_TRUE(tmux.waitFor("F10 or ESC - Quit CATLABEL")) << tmux.capture();
  tmux.sendKeys("3 Right");
  ASSERT_TRUE(tmux.waitFor("3 - Sort Files by    .Ext")) << tmux.capture();
  tmux.sendKeys("C-c");
  ASSERT_TRUE(tmux.waitFor("DONE 0")) << tmux.capture();
  const std::string prm = readHostFile(dirs.base / "home" / "CATLABEL.PRM");
  ASSERT_NE(prm.find("\r\n"), std::string::npos) << "the settings were not saved";
  EXPECT_EQ(prm.substr(prm.find("\r\n") + 2, 3), " 2 ") << "the sort key";
}

}  // namespace
}  // namespace catlabel::e2e
