#include <gtest/gtest.h>

#include "core/program.h"
#include "core/step_runner.h"
#include "errors/error_handler.h"
#include "errors/snapshot_console.h"

namespace catlabel {
namespace {

constexpr double noon = 12 * 3600.0;

struct Attempt {
  double clock;
  std::string countdown;  // row 18 from column 24
  std::size_t soundsBefore;
};

// A printer that stays off, or comes back once the clock passes backOnAt.
class PrinterWaitTest : public ::testing::Test {
 protected:
  void printUntil(double backOnAt = 1e9) {
    runAtStep(program, Step::runListing, [&] {
      attempts.push_back({console.clock(), console.rowText(18, 24, 49), console.sounds().size()});
      if (console.clock() < backOnAt) throw IoError(errorCode::deviceUnavailable);
    });
  }
  bool shown(const std::string& text, std::size_t soundsBefore) const {
    for (const Attempt& attempt : attempts)
      if (attempt.soundsBefore == soundsBefore && attempt.countdown == text) return true;
    return false;
  }
  catlabel::testing::SnapshotConsole console;
  DiskServices disk;
  Program program{console, disk, handleError};
  std::vector<Attempt> attempts;
};

const std::string blankRow(26, ' ');

TEST_F(PrinterWaitTest, SilentFirstThenCountdownThenTheBoxAfterTenSeconds) {
  console.scriptPause(30);
  console.script("Q");
  EXPECT_THROW(printUntil(), BackToMainScreen);
  ASSERT_GE(attempts.size(), 3u);
  EXPECT_EQ(attempts[1].countdown, blankRow);  // the first failure only starts the wait
  EXPECT_TRUE(shown("Device Unavailable:  9.5  ", 0));
  EXPECT_TRUE(shown("Device Unavailable:  8.0  ", 0));
  // The box opened at the failure where ten seconds had passed, and the wait
  // restarted from then.
  EXPECT_GE(attempts.back().clock, noon + 10);
  EXPECT_LT(attempts[attempts.size() - 2].clock, noon + 10);
  EXPECT_EQ(program.errors.printerWaitStart, static_cast<long>(noon + 10));
  EXPECT_TRUE(console.wasShown(19, 21, "Device Unavailable on LPT1"));
  EXPECT_EQ(console.sounds(), std::vector<int>{6});
}

TEST_F(PrinterWaitTest, AKeyDuringTheCountdownOpensTheBoxWithoutRestartingTheWait) {
  console.scriptPause(3);
  console.script("a");       // read and discarded by the wait
  console.script("\x1B");   // Esc in the box quits like Q
  EXPECT_THROW(printUntil(), BackToMainScreen);
  EXPECT_LT(attempts.back().clock, noon + 4);
  EXPECT_EQ(program.errors.printerWaitStart, static_cast<long>(noon));
  EXPECT_EQ(console.sounds(), std::vector<int>{6});
}

TEST_F(PrinterWaitTest, ResumingFromTheBoxCountsDownFromTheRestartedWait) {
  console.scriptPause(11);
  console.script(" ");
  printUntil(noon + 12.5);
  EXPECT_EQ(console.sounds(), std::vector<int>{6});
  EXPECT_EQ(program.errors.printerWaitStart, static_cast<long>(noon + 10));
  EXPECT_TRUE(shown("Device Unavailable:  8.0  ", 1));  // two seconds after the box
  EXPECT_FALSE(console.cursor().visible);
}

}  // namespace
}  // namespace catlabel
