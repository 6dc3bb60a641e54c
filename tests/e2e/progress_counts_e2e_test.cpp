// The progress box of a listing that goes slowly: here a report file that
// is a pipe read a little at a time, so that the walk takes seconds. It shows
// the folders and files so far and the time taken.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <string>

#include "e2e/tmux_session.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using testing::shellQuoted;

TEST(ProgressCountsEndToEnd, TheBoxOfASlowListingShowsTheFoldersFilesAndTime) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  testing::TempDir dir;
  // More listing than the program's buffer and the pipe's hold together.
  for (int folder = 1; folder <= 4; ++folder)
    for (int file = 1; file <= 1000; ++file)
      testing::writeHostFile(dir / ("drive/DIR" + std::to_string(folder) + "/F" + std::to_string(file) + ".TXT"), "x");
  fs::create_directories(dir / "home");
  const std::string pipe = dir / "listing.pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string reader =
      "(while dd bs=4096 count=1 status=none >/dev/null; do sleep 0.1; done) <" + shellQuoted(pipe) + " & ";
  TmuxSession tmux(reader + std::string(CATLABEL_BINARY) + " --quiet --drive A=" + shellQuoted(dir / "drive") +
                   " --home " + shellQuoted(dir / "home") + " A");
  ASSERT_TRUE(tmux.waitFor("F10 or ESC - Quit CATLABEL")) << tmux.capture();
  tmux.sendKeys("5 Right Right");
  ASSERT_TRUE(tmux.waitFor("5 - Output Device    Disk")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(tmux.waitFor("Enter a File Name? C:")) << tmux.capture();
  tmux.sendKeys("Escape");
  ASSERT_TRUE(tmux.waitForLine(19, "     Enter a File Name?")) << tmux.capture();
  tmux.sendKeys("-l " + shellQuoted(pipe));
  tmux.sendKeys("Enter");
  ASSERT_TRUE(tmux.waitFor("Press any Key to STOP")) << tmux.capture();
  const std::regex counts("     Folders: ([1-4])  Files: ([1-9][0-9,]*)  Time: [0-9]+:[0-5][0-9]");
  std::smatch found;
  std::string row;
  ASSERT_TRUE(waitUntil([&] {
    row = line(tmux.capture(), 21);
    return std::regex_match(row, found, counts) && found[2] != "1";
  })) << tmux.capture();
  EXPECT_NE(line(tmux.capture(), 19).find("A:\\DIR"), std::string::npos) << tmux.capture();
}

}  // namespace
}  // namespace catlabel::e2e
