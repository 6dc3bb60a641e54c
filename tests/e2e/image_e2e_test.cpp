// The real program on a diskette image given as its path: a report file
// with the archive members of a ZIP inside the image, checked against mdir;
// S on the image shows the write-protect box. A file that is no image is
// refused before the screen is touched.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/print_run_drive.h"
#include "e2e/tmux_session.h"
#include "support/crlf_lines.h"
#include "support/disk_images.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using testing::ListedEntry;

TEST(ImageEndToEnd, AFileThatIsNoImageIsRefusedWithStatusTwo) {
  testing::TempDir dir;
  const std::string notImage = dir.file("NOTES.IMG", "not a disk\n");
  const std::string binary = CATLABEL_BINARY;
  const std::string output = testing::outputOf(
      dir.path(), binary + " '" + notImage + "' 2>&1 </dev/null; echo STATUS $?; " + binary + " --drive A='" + notImage +
                      "' 2>&1 </dev/null; echo STATUS $?");
  const std::string message = "catlabel: not a directory or a FAT or ISO 9660 disk image: " + notImage + "\nSTATUS 2\n";
  EXPECT_EQ(output, message + message);
}

TEST(ImageEndToEnd, AReportFileOfADisketteImageThenSaveTitleIsWriteProtected) {
  if (!tmuxAvailable() || !testing::imageToolsAvailable() || !testing::toolAvailable("zip"))
    GTEST_SKIP() << "tmux, mtools, mkfs.fat, sfdisk or zip is not installed";
  testing::TempDir temp;
  const fs::path out = temp.dir("OUT"), home = temp.dir("HOME");
  std::optional<testing::FatImage> image = testing::makeFloppy(temp, "GAMES.IMG", 1440, "GAMES");
  ASSERT_TRUE(image);
  const testing::TempDir work;
  work.file("chess.txt", "e2 e4 e7 e5\n");
  work.file("go.txt", "tengen\n");
  ASSERT_TRUE(testing::runUtc(work.path(), "touch -d '1993-02-03 04:05:06' *.txt && zip -q -X GAMES.ZIP chess.txt go.txt"));
  ASSERT_TRUE(testing::mtools(*image, "mmd", "::/GAMES"));
  ASSERT_TRUE(testing::copyIn(*image, "::/GAMES/GAMES.ZIP", testing::readHostFile(work / "GAMES.ZIP")));
  ASSERT_TRUE(testing::copyIn(*image, "::/README.TXT", "read me\r\n"));
  const std::string before = testing::readHostFile(image->path);

  TmuxSession tmux(std::string(CATLABEL_BINARY) + " --quiet --drive B=" + out.string() + " --home " + home.string() +
                   " " + image->path);
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();
  ASSERT_TRUE(listArchivesToReportFile(tmux, "B:LIST.TXT", out / "LIST.TXT"));
  const std::vector<std::string> report = testing::crlfLinesOf(testing::readHostFile(out / "LIST.TXT"));
  EXPECT_EQ(testing::comparable(testing::reportListing(report), true),
            testing::comparable(testing::mdirListing(*image), true));
  EXPECT_NE(std::find(report.begin(), report.end(), "    chess   .txt        12  02/03/93  04:05:06"), report.end());
  EXPECT_NE(std::find(report.begin(), report.end(), "    go      .txt         7  02/03/93  04:05:06"), report.end());

  tmux.sendKeys("s");
  ASSERT_TRUE(tmux.waitFor("Disk in Drive A: is Write Protected")) << tmux.capture();
  tmux.sendKeys("x");
  ASSERT_TRUE(tmux.waitFor("F10 or ESC - Quit CATLABEL")) << tmux.capture();
  tmux.sendKeys("F10");
  EXPECT_EQ(testing::readHostFile(image->path), before);
}

}  // namespace
}  // namespace catlabel::e2e
