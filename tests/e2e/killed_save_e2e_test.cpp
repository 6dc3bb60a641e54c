// The built program killed while it saves its settings on quitting, and
// started again in the same settings directory.
#include <gtest/gtest.h>

#include "e2e/tmux_session.h"
#include "support/file_age.h"
#include "support/kill_at_rename.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

using namespace catlabel::testing;

const char* mainScreenText = "F10 or ESC - Quit CATLABEL";

TEST(KilledSaveEndToEnd, TheNextStartRemovesWhatTheKilledSaveLeft) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir home;
  const std::string command = std::string(CATLABEL_BINARY) + " --home " + home.path();
  {
    TmuxSession session(command);
    ASSERT_TRUE(session.waitFor(mainScreenText)) << session.capture();
    const int pid = session.processPid("catlabel");
    ASSERT_GT(pid, 0);
    const KillOutcome killed = killProcessAtRename(pid, [&] { session.sendKeys("F10"); });
    if (killed == KillOutcome::cannotTrace) GTEST_SKIP() << "ptrace is not permitted here";
    ASSERT_EQ(killed, KillOutcome::killedAtRename) << describe(killed);
  }
  const std::vector<std::string> left = replacementFilesIn(home.path());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(home / "CATLABEL.PRM"));  // there was none before
  ASSERT_TRUE(setAgeSeconds(home / left[0], 120));

  TmuxSession session(command);
  ASSERT_TRUE(session.waitFor(mainScreenText)) << session.capture();
  EXPECT_TRUE(replacementFilesIn(home.path()).empty());
  session.sendKeys("F10");
}

}  // namespace
}  // namespace catlabel::e2e
