// The real program in tmux: N switches on the long names, a Screen listing
// shows them fitted to the box's name column, and at the next start the
// choice is still there, read from catlabel.conf.
#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_session.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

const char* mainScreenText = "F10 or ESC - Quit CATLABEL";
const char* afterListing = "Press Any Key to Continue";

struct LongNamesRun {
  testing::TempDir folder;
  std::string drive = folder.dir("drive");
  std::string home = folder.dir("home");

  LongNamesRun() {
    folder.file("drive/A much longer name.txt", "12345");
    folder.file("drive/\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 na\xC3\xAFve.txt", "1");
    folder.file("drive/short.txt", "1");
  }
  std::string command() const {
    return std::string(CATLABEL_BINARY) + " --quiet --drive A='" + drive + "' --home '" + home + "' A; echo DONE $?";
  }
};

// The names in the listing's rows, fitted to 14 columns ending where the 8.3
// names end.
void expectLongNamesListed(const TmuxSession& session) {
  const std::string screen = session.capture();
  for (const char* name : {"A much lo~.txt", "\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 n~.txt", "short.txt     "})
    EXPECT_NE(screen.find(std::string("\xE2\x94\x82 ") + name), std::string::npos) << name << " in\n" << screen;
  EXPECT_EQ(screen.find("AMUCHL~1.TXT"), std::string::npos) << screen;
}

TEST(LongNamesEndToEnd, NSwitchesThemOnAndTheNextStartKeepsThem) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  LongNamesRun run;
  {
    TmuxSession session(run.command());
    ASSERT_TRUE(session.waitFor(mainScreenText)) << session.capture();
    session.sendKeys("n");
    ASSERT_TRUE(session.waitFor("Long Names Now Shown")) << session.capture();
    session.sendKeys("5 Right");
    ASSERT_TRUE(session.waitFor("5 - Output Device    Screen")) << session.capture();
    session.sendKeys("p");
    ASSERT_TRUE(session.waitFor(afterListing)) << session.capture();
    expectLongNamesListed(session);
    session.sendKeys("x");
    ASSERT_TRUE(session.waitFor(mainScreenText)) << session.capture();
    session.sendKeys("F10");
    ASSERT_TRUE(session.waitFor("DONE 0")) << session.capture();
  }
  EXPECT_EQ(testing::readHostFile(run.home + "/catlabel.conf"), "long-names = yes\n");

  TmuxSession again(run.command());
  ASSERT_TRUE(again.waitFor(mainScreenText)) << again.capture();
  again.sendKeys("p");  // the Screen device was saved at quit
  ASSERT_TRUE(again.waitFor(afterListing)) << again.capture();
  expectLongNamesListed(again);
  again.sendKeys("x F10");
  EXPECT_TRUE(again.waitFor("DONE 0")) << again.capture();
}

// catlabel.conf cannot be written where a folder holds its name: N keeps the
// choice for the run and says so, and the quit tells the terminal once the
// screen is back.
TEST(LongNamesEndToEnd, ASettingsFileThatCannotBeSavedIsToldAtQuit) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  LongNamesRun run;
  run.folder.dir("home/catlabel.conf");
  TmuxSession session(run.command());
  ASSERT_TRUE(session.waitFor(mainScreenText)) << session.capture();
  session.sendKeys("n");
  ASSERT_TRUE(session.waitFor("Not Saved in catlabel.conf")) << session.capture();
  session.sendKeys("F10");
  ASSERT_TRUE(session.waitFor("DONE 0")) << session.capture();
  const std::string screen = session.capture();
  std::string joined = screen;  // a long path wraps at the pane's edge
  std::erase(joined, '\n');
  const std::string told = "catlabel: the settings could not be saved in " + run.home + "/catlabel.conf";
  EXPECT_NE(joined.find(told + "DONE 0"), std::string::npos) << screen;
  EXPECT_EQ(screen.find(mainScreenText), std::string::npos) << screen;
}

}  // namespace
}  // namespace catlabel::e2e
