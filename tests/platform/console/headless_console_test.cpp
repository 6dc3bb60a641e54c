// The console of a run from the command line: polls find no key, and every
// wait for a key ends at once with NoKeyboard instead of hanging a script;
// timed waits (the sound effects, the printer wait) still take their time.
#include "platform/console/headless_console.h"

#include <gtest/gtest.h>

#include <chrono>

namespace catlabel {
namespace {

TEST(HeadlessConsole, PollsFindNoKeyAndWaitsForAKeyThrow) {
  HeadlessConsole console;
  EXPECT_EQ(console.pollKey(), "");
  EXPECT_THROW(console.waitKey(), NoKeyboard);
  EXPECT_THROW(console.awaitKey(0.25), NoKeyboard);
  console.printText("drawn where nobody sees it");
  EXPECT_EQ(console.rowText(1, 1, 26), "drawn where nobody sees it");
}

TEST(HeadlessConsole, TimedWaitsTakeTheirTime) {
  HeadlessConsole console;
  const auto start = std::chrono::steady_clock::now();
  console.waitTicks(2);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  const double now = console.timeOfDay();
  EXPECT_GE(now, 0.0);
  EXPECT_LT(now, 86400.0);
}

}  // namespace
}  // namespace catlabel
