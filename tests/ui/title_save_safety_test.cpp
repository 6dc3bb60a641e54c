// CATLABEL.TTL is replaced whole: a save killed as it writes or as it
// renames leaves the old title, never an empty file; and on a disk without
// room for a second copy the title is rewritten in place, so that it is
// still saved.
#include <gtest/gtest.h>

#include "support/kill_at_rename.h"
#include "support/small_tmpfs.h"
#include "ui/titles_on_disk.h"
#include "ui/ui_fixture.h"

namespace catlabel {
namespace {

using namespace catlabel::uitest;
using testing::KillOutcome;

const std::string oldTitle = "\"OLD GAMES DISK, VOLUME ONE\"\r\n";

TEST(TitleSaveSafety, AKilledSaveLeavesTheOldTitleWhole) {
  const struct {
    KillOutcome (*kill)(const std::function<void()>&);
    KillOutcome expected;
  } cases[] = {
      {testing::killChildAtWrite, KillOutcome::killedAtWrite},
      {testing::killChildAtRename, KillOutcome::killedAtRename},
  };
  for (const auto& c : cases) {
    UiFixture f;
    writeHostFile(f.driveA / "CATLABEL.TTL", oldTitle);
    f.screen.listTitle = "NEW TITLE";
    const KillOutcome killed = c.kill([&] { saveTitle(f.program); });
    if (killed == KillOutcome::cannotTrace) GTEST_SKIP() << "ptrace is not permitted here";
    ASSERT_EQ(killed, c.expected) << describe(killed);
    EXPECT_EQ(readHostFile(f.driveA / "CATLABEL.TTL"), oldTitle) << describe(killed);
  }
}

TEST(TitleSaveSafety, AFullDiskStillTakesTheNewTitleInPlace) {
  testing::SmallTmpfs floppy;
  if (!floppy.unavailable().empty()) GTEST_SKIP() << floppy.unavailable();
  UiFixture f;
  f.disk.mapDrive('A', floppy.path());
  writeHostFile(floppy.path() + "/CATLABEL.TTL", oldTitle);
  floppy.fillLeaving(0);
  f.draw();
  f.screen.listTitle = "NEW TITLE";
  saveTitle(f.program);
  EXPECT_EQ(readHostFile(floppy.path() + "/CATLABEL.TTL"), "\"NEW TITLE\"\r\n");
  EXPECT_EQ(f.row(20, 25, 47), "Title Saved On Drive A:");
  EXPECT_TRUE(testing::replacementFilesIn(floppy.path()).empty());
}

}  // namespace
}  // namespace catlabel
