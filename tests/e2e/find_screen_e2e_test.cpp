// The catalogue on the full screen: P lists a fixture drive on the screen,
// which records it, and a second P stopped with Q keeps that record; F then
// finds a file of it as its name is typed, with the disk's title, and Esc
// gives the main screen back.
#include <gtest/gtest.h>

#include "e2e/print_run_drive.h"
#include "e2e/tmux_session.h"

namespace catlabel::e2e {
namespace {

TEST(FindScreenEndToEnd, AFileOfTheListedDiskIsFoundAsItsNameIsTyped) {
  if (!printRunToolsAvailable()) GTEST_SKIP() << "tmux, zip, arc or lha is not installed";
  PrintRunDrive fixture;
  ASSERT_TRUE(fixture.build());
  const std::string database = (fixture.base / "catalogue.sqlite").string();
  TmuxSession tmux(std::string(CATLABEL_BINARY) + " --quiet --drive A=" + fixture.drive.string() + " --home " +
                   fixture.home.string() + " --catalogue " + database + " A");
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();
  tmux.sendKeys("End");
  ASSERT_TRUE(tmux.waitFor("Enter A Title?"));
  tmux.sendKeys("-l 'Old games'");
  tmux.sendKeys("Enter");
  // The Output Device stepped round to Screen; the listing then goes on without pausing.
  const auto onScreen = [&] { return tmux.capture().find("5 - Output Device    Screen") != std::string::npos; };
  tmux.sendKeys("5");
  for (int step = 0; step < 8 && !onScreen(); ++step) {
    tmux.sendKeys("Left");
    waitUntil(onScreen, std::chrono::milliseconds(300));
  }
  ASSERT_TRUE(onScreen()) << tmux.capture();
  tmux.sendKeys("z p");
  ASSERT_TRUE(tmux.waitFor("N for Nonstop")) << tmux.capture();
  tmux.sendKeys("n");
  ASSERT_TRUE(tmux.waitForLine(24, "Press Any Key to Continue")) << tmux.capture();
  tmux.sendKeys("x");
  ASSERT_TRUE(tmux.waitFor("F10 or ESC - Quit CATLABEL")) << tmux.capture();

  // Listed again under another title but stopped with Q: the record stays as it was.
  tmux.sendKeys("End");
  ASSERT_TRUE(tmux.waitFor("Enter A Title?"));
  tmux.sendKeys("-l 'Stopped'");
  tmux.sendKeys("Enter p");
  ASSERT_TRUE(tmux.waitFor("N for Nonstop")) << tmux.capture();
  tmux.sendKeys("q");
  ASSERT_TRUE(tmux.waitForLine(24, "Press Any Key to Continue")) << tmux.capture();
  tmux.sendKeys("x");
  ASSERT_TRUE(tmux.waitFor("F10 or ESC - Quit CATLABEL")) << tmux.capture();

  tmux.sendKeys("f");
  ASSERT_TRUE(tmux.waitFor("F I N D")) << tmux.capture();
  tmux.sendKeys("-l ches");
  ASSERT_TRUE(tmux.waitFor("1 file found")) << tmux.capture();
  const std::string screen = tmux.capture();
  EXPECT_NE(screen.find("   1 Old games        \\GAMES\\GAMES.ZIP\\chess.txt"), std::string::npos) << screen;
  // Refined as it is typed: a letter more and the hit is gone.
  tmux.sendKeys("-l x");
  ASSERT_TRUE(tmux.waitFor("No file of that name is catalogued")) << tmux.capture();
  tmux.sendKeys("BSpace BSpace BSpace BSpace BSpace");
  tmux.sendKeys("-l '*.doc'");
  ASSERT_TRUE(tmux.waitFor("25 files found")) << tmux.capture();
  tmux.sendKeys("Escape");
  ASSERT_TRUE(tmux.waitFor("F10 or ESC - Quit CATLABEL")) << tmux.capture();
  EXPECT_EQ(tmux.capture().find("F I N D"), std::string::npos);
}

}  // namespace
}  // namespace catlabel::e2e
