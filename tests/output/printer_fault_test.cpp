// Print runs to printer targets that fail for real: a FIFO without a
// reader, a spooler command that ends at once, a full device, and targets
// that fail and then recover. The printer wait counts down on the screen,
// the printer error box follows, and Q in it gives the run up.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/step_runner.h"
#include "output/printer_run_fixture.h"
#include "support/golden_stream.h"
#include "support/shell_commands.h"

namespace catlabel::testing {
namespace {

// Whoever waits for a key first (the printer error box) is answered with it.
void answerTheBoxWith(PrinterRunFixture& f, const Key& key, std::function<void()> first = {}) {
  f.console.onKeyWait = [&f, key, first] {
    if (first) first();
    f.console.script(key);
    f.console.onKeyWait = nullptr;
  };
}

const std::string countdownText = "Device Unavailable: ";

// The remaining seconds of every countdown shown, in order.
std::vector<double> countdownsShown(const SnapshotConsole& console) {
  std::vector<double> seconds;
  for (const ScreenCopy& screen : console.snapshots) {
    const std::string text = screen.textAt(18, 24, countdownText.size() + 4);
    if (text.rfind(countdownText, 0) == 0) seconds.push_back(std::stod(text.substr(countdownText.size())));
  }
  return seconds;
}

struct DeadTarget {
  const char* what;
  std::string (*target)(const TempDir& dir);
  int code;
};

const DeadTarget deadTargets[] = {
    {"a FIFO without a reader",
     [](const TempDir& dir) {
       const std::string fifo = dir / "FIFO";
       mkfifo(fifo.c_str(), 0600);
       return fifo;
     },
     errorCode::deviceUnavailable},
    {"a spooler command that ends at once", [](const TempDir&) { return std::string("|exit 1"); },
     errorCode::deviceUnavailable},
    {"a full device", [](const TempDir&) { return std::string("/dev/full"); }, errorCode::outOfPaper},
};

// Unavailable: first silent, then the countdown, the box after ten seconds;
// out of paper: the box at once. Q gives the run up for the main screen.
TEST(PrinterFaults, TheWaitThenTheBoxAndQGivesTheRunUp) {
  for (const DeadTarget& dead : deadTargets) {
    SCOPED_TRACE(dead.what);
    TempDir dir;
    PrinterRunFixture f(dead.target(dir));
    f.smallDrive();
    answerTheBoxWith(f, "q");
    const double start = f.console.clock();
    EXPECT_THROW(f.printOn(OutputDevice::nonLaserPrinter, 8), BackToMainScreen);
    const bool unavailable = dead.code == errorCode::deviceUnavailable;
    const std::string problem = unavailable ? "Device Unavailable on LPT1" : "There is a problem with printer LPT1";
    const std::optional<std::size_t> box = f.console.firstShown(19, 21, problem);
    ASSERT_TRUE(box.has_value());
    const std::optional<std::size_t> countdown = f.console.firstShown(18, 24, countdownText);
    EXPECT_EQ(countdown.has_value(), unavailable);
    if (unavailable) {
      EXPECT_LT(*countdown, *box);
      // The remaining seconds count down from below 10 to below 1; how many
      // retries fall in each tenth depends on how long the target takes.
      const std::vector<double> shown = countdownsShown(f.console);
      ASSERT_FALSE(shown.empty());
      EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "the countdown went up";
      EXPECT_GE(shown.front(), 9.0);
      EXPECT_LE(shown.front(), 10.0);
      EXPECT_LT(shown.back(), 1.0);
      EXPECT_GE(f.console.clock(), start + 10);
    }
    EXPECT_EQ(f.console.sounds(), std::vector<int>{6});
  }
}

// The spooler fails the first job and prints the next: its attempt is
// silent, and what it prints is the whole stream written by hand, once.
TEST(PrinterFaults, ASpoolerThatFailsOnceStillPrintsTheWholeStreamOnce) {
  TempDir dir;
  // Time enough for the second command to start reading.
  PrinterRunFixture f(spoolerFailingOnce(dir / "FLAG", dir / "OUT"), HostPortTimes{0.5, 5.0});
  f.smallDrive();
  f.settings.borderStyle = 2;
  f.printOn(OutputDevice::nonLaserPrinter, 8, "MY DISKS");
  EXPECT_EQ(maskedStream(readHostFile(dir / "OUT"), 9), goldenStreamFile("bordered_5_normal.txt"));
  EXPECT_EQ(f.console.sounds(), std::vector<int>{});
}

// A FIFO reader that takes the first bytes and then stops: the writes fill
// the pipe, then nothing gets out; the printer wait and the box follow. The reader goes on when the box is up, any key resumes, and the
// reader has the stream complete, with nothing sent twice.
class StallingReader {
 public:
  StallingReader(const std::string& fifo, std::size_t before) : before_(before) {
    fd_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    fcntl(fd_, F_SETPIPE_SZ, 4096);  // the smallest pipe, so that a short stream fills it
    thread_ = std::thread([this] { read(); });
  }
  ~StallingReader() {
    release();
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    wake_.notify_all();
  }
  // Everything read once the writer has closed.
  std::string join() {
    thread_.join();
    return bytes_;
  }

 private:
  void read() {
    char buffer[4096];
    bool seenWriter = false;
    for (;;) {
      if (bytes_.size() >= before_) {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return released_; });
      }
      pollfd ready{fd_, POLLIN, 0};
      if (::poll(&ready, 1, -1) < 0) return;
      const std::size_t room = bytes_.size() < before_ ? before_ - bytes_.size() : sizeof buffer;
      const ssize_t got = ::read(fd_, buffer, std::min(room, sizeof buffer));
      if (got > 0) {
        bytes_.append(buffer, static_cast<std::size_t>(got));
        seenWriter = true;
      } else if (got == 0 && seenWriter) {
        return;  // the writer has closed
      } else if (got == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // no writer yet
      }
    }
  }

  std::size_t before_;
  int fd_ = -1;
  std::string bytes_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool released_ = false;
  std::thread thread_;
};

TEST(PrinterFaults, AFifoReaderThatStallsPartWayGetsTheWholeStreamOnce) {
  TempDir dir;
  const std::string fifo = dir / "FIFO";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  StallingReader reader(fifo, 1000);
  PrinterRunFixture f(fifo, HostPortTimes{0.001, 2.0});
  f.files(200);  // about 10,000 bytes: more than the reader and the pipe take
  f.plainHead();
  answerTheBoxWith(f, " ", [&reader] { reader.release(); });
  f.printOn(OutputDevice::nonLaserPrinter, 8);
  f.printer.close();
  const std::string received = reader.join();

  PrinterRunFixture reference;
  reference.files(200);
  reference.plainHead();
  reference.printOn(OutputDevice::nonLaserPrinter, 8);
  EXPECT_EQ(received.size(), reference.stream().size());
  EXPECT_TRUE(received == reference.stream());
  EXPECT_TRUE(f.console.wasShown(19, 21, "Device Unavailable on LPT1"));
  EXPECT_EQ(f.console.sounds(), std::vector<int>{6});
}

}  // namespace
}  // namespace catlabel::testing
