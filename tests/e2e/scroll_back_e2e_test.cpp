// A long Screen listing scrolled back at its page prompt and at its end: to
// its first line, to a name found by "/", and left with Esc.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "e2e/tmux_session.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

using testing::shellQuoted;

const std::string pausePrompt = "         Enter Q to Quit, N for Nonstop or ANY Key to continue?";
const char* mainScreenText = "F10 or ESC - Quit CATLABEL";

bool statusSays(const TmuxSession& tmux, const std::string& text) {
  return waitUntil([&] { return line(tmux.capture(), 24).find(text) != std::string::npos; });
}

TEST(ScrollBackEndToEnd, AFiveHundredLineListingIsScrolledBackSearchedAndLeft) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  testing::TempDir dir;
  for (int file = 1; file <= 500; ++file) {
    char name[16];
    std::snprintf(name, sizeof name, "F%04d.TXT", file);
    testing::writeHostFile(dir / ("drive/" + std::string(name)), "x");
  }
  TmuxSession tmux(std::string(CATLABEL_BINARY) + " --quiet --drive A=" + shellQuoted(dir / "drive") + " --home " +
                   shellQuoted(dir.dir("home")) + " A");
  ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
  tmux.sendKeys("5 Right");
  ASSERT_TRUE(tmux.waitFor("5 - Output Device    Screen")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(tmux.waitForLine(24, pausePrompt)) << tmux.capture();

  // At the first pause: Home shows the first line; Esc would end the
  // listing, so another key goes back to the prompt's meaning: on.
  tmux.sendKeys("Home");
  ASSERT_TRUE(statusSays(tmux, "Lines 1-21 of 21")) << tmux.capture();  // the lines listed so far
  EXPECT_NE(line(tmux.capture(), 0).find("\xE2\x94\x8C"), std::string::npos) << tmux.capture();  // the box's corner
  tmux.sendKeys("n");  // in the view: the next match, of nothing yet
  tmux.sendKeys("Space");
  ASSERT_TRUE(tmux.waitForLine(24, pausePrompt)) << tmux.capture();
  tmux.sendKeys("N");  // nonstop to the end
  ASSERT_TRUE(tmux.waitForLine(24, "Press Any Key to Continue")) << tmux.capture();
  EXPECT_NE(tmux.capture().find("Created by CATLABEL"), std::string::npos) << tmux.capture();

  // At the end: back to the first line, then a name found in any case.
  tmux.sendKeys("Home");
  ASSERT_TRUE(statusSays(tmux, "Lines 1-24 of ")) << tmux.capture();
  EXPECT_NE(line(tmux.capture(), 0).find("\xE2\x94\x8C"), std::string::npos) << tmux.capture();
  tmux.sendKeys("/");
  ASSERT_TRUE(statusSays(tmux, "Find:")) << tmux.capture();
  tmux.sendKeys("-l f0250");
  tmux.sendKeys("Enter");
  ASSERT_TRUE(waitUntil([&] { return line(tmux.capture(), 0).find("F0250   .TXT") != std::string::npos; }))
      << tmux.capture();
  const std::string found = tmux.capture();
  EXPECT_NE(line(found, 1).find("F0251   .TXT"), std::string::npos) << found;
  tmux.sendKeys("PPage");
  ASSERT_TRUE(waitUntil([&] { return line(tmux.capture(), 0).find("F0226   .TXT") != std::string::npos; }))
      << tmux.capture();
  tmux.sendKeys("Escape");
  ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
  EXPECT_EQ(tmux.capture().find("Lines 1-24"), std::string::npos) << tmux.capture();
  tmux.sendKeys("F10");
}

}  // namespace
}  // namespace catlabel::e2e
