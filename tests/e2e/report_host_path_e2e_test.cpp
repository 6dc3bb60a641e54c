// The report file name typed as a host path at "Enter a File Name": the
// listing goes to that file, never to the offered name, and a path that
// cannot be written is named in its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/tmux_session.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using testing::readHostFile;
using testing::shellQuoted;

const char* mainScreenText = "F10 or ESC - Quit CATLABEL";

struct ReportHostPath : ::testing::Test {
  void SetUp() override {
    if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    testing::writeHostFile(dir / "drive/README.TXT", "hello\r\n");
    fs::create_directories(dir / "start/lists");
    fs::create_directories(dir / "home");
    fs::create_directories(dir / "out");
  }
  std::string command() const {
    return "cd " + shellQuoted(dir / "start") + " && HOME=" + shellQuoted(dir / "home") + " " +
           std::string(CATLABEL_BINARY) + " --quiet --drive A=" + shellQuoted(dir / "drive") + " --home " +
           shellQuoted(dir / "home") + " A";
  }
  // P on the Disk device, the offered name cleared and the name typed.
  static void printTo(const TmuxSession& tmux, const std::string& typed) {
    const std::string prompt = "     Enter a File Name?";
    tmux.sendKeys("p");
    ASSERT_TRUE(tmux.waitFor(prompt + " C:")) << tmux.capture();  // the offered name, on the start drive
    tmux.sendKeys("Escape");
    ASSERT_TRUE(tmux.waitForLine(19, prompt)) << tmux.capture();
    tmux.sendKeys("-l " + shellQuoted(typed));
    tmux.sendKeys("Enter");
  }
  testing::TempDir dir;
};

TEST_F(ReportHostPath, TheTypedPathReceivesTheListingAndTheOfferedNameDoesNot) {
  TmuxSession tmux(command());
  ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
  tmux.sendKeys("5 Right Right");
  ASSERT_TRUE(tmux.waitFor("5 - Output Device    Disk")) << tmux.capture();
  struct Case {
    std::string typed;
    fs::path file;
  };
  const Case cases[] = {
      {dir / "out/disks.txt", dir / "out/disks.txt"},
      {"~/disks.txt", dir / "home/disks.txt"},
      {"lists/disks.txt", dir / "start/lists/disks.txt"},
  };
  for (const Case& c : cases) {
    printTo(tmux, c.typed);
    ASSERT_TRUE(waitUntil([&] { return readHostFile(c.file).find("CATLABEL\r\n\r\n") != std::string::npos; }))
        << c.typed << "\n" << tmux.capture();
    EXPECT_NE(readHostFile(c.file).find("README  .TXT"), std::string::npos) << c.typed;
    ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
  }
  EXPECT_FALSE(fs::exists(dir / "start/CATLABEL.TXT"));

  // A folder that is not there: the box names the path, and no file is made.
  const std::string missing = dir / "out/no/such/disks.txt";
  printTo(tmux, missing);
  ASSERT_TRUE(tmux.waitFor("The report file cannot be written:")) << tmux.capture();
  EXPECT_NE(tmux.capture().find("/no/such/disks.txt"), std::string::npos) << tmux.capture();
  tmux.sendKeys("x");
  ASSERT_TRUE(waitUntil([&] { return tmux.capture().find("cannot be written") == std::string::npos; }))
      << tmux.capture();
  EXPECT_FALSE(fs::exists(dir / "out/no"));
  EXPECT_FALSE(fs::exists(dir / "start/CATLABEL.TXT"));
  tmux.sendKeys("F10");
}

}  // namespace
}  // namespace catlabel::e2e
