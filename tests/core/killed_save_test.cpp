// A settings save killed after writing its temporary file and before the
// rename, then the next start of the program in that settings directory.
#include <gtest/gtest.h>

#include "core/settings_fixture.h"
#include "core/settings_save.h"
#include "errors/error_handler.h"
#include "support/file_age.h"
#include "support/kill_at_rename.h"

namespace catlabel {
namespace {

using namespace catlabel::testing;

class KilledSaveTest : public ::testing::Test, protected SettingsFixture {
 protected:
  KilledSaveTest() { disk.setProgramHostPath(home.file("catlabel")); }

  // The real save of D:\CATLABEL.PRM, in a child killed at its rename.
  KillOutcome killSaveOf(const std::string& fileSpec) {
    return killChildAtRename([&] {
      program.settings.fileSpec = fileSpec;
      saveSettings(program);
    });
  }
  std::vector<std::string> leftovers() const { return replacementFilesIn(home.path()); }
};

TEST_F(KilledSaveTest, TheNextStartRemovesTheOldLeftoverAndKeepsAFreshOne) {
  program.settings.fileSpec = "*.OLD";
  saveSettings(program);
  const std::string saved = read("CATLABEL.PRM");

  const KillOutcome killed = killSaveOf("*.NEW");
  if (killed == KillOutcome::cannotTrace) GTEST_SKIP() << "ptrace is not permitted here";
  ASSERT_EQ(killed, KillOutcome::killedAtRename) << describe(killed);
  EXPECT_EQ(read("CATLABEL.PRM"), saved);  // the old file is whole
  const std::vector<std::string> old = leftovers();
  ASSERT_EQ(old.size(), 1u);
  EXPECT_EQ(read(old[0]).substr(0, 9), "\"*.NEW\"\r\n");
  ASSERT_TRUE(setAgeSeconds(hostFile(old[0]), 120));

  // Another save under way as the program starts: its file is a fresh one.
  ASSERT_EQ(killSaveOf("*.NOW"), KillOutcome::killedAtRename);
  std::vector<std::string> fresh = leftovers();
  std::erase(fresh, old[0]);
  ASSERT_EQ(fresh.size(), 1u);

  startProgram(program, {});
  EXPECT_EQ(program.settings.fileSpec, "*.OLD");
  EXPECT_EQ(leftovers(), fresh);
}

}  // namespace
}  // namespace catlabel
