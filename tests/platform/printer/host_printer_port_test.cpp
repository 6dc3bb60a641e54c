// The printer ports on real host targets: files and devices appended to,
// spooler commands started per job, and faults as error codes.
#include "platform/printer/host_printer_port.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/io/io_error.h"
#include "support/failure_code.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::testing {
namespace {

constexpr HostPortTimes quick{0.01, 5.0};

// The error code of the call, or 0 when it succeeds.
template <typename Call>
int codeOf(Call call) {
  try {
    call();
  } catch (const IoError& error) {
    return error.code();
  }
  return 0;
}

TEST(PortTargets, DefaultsAreFilesInTheSettingsDirectory) {
  EXPECT_EQ(defaultPortTarget(0, "/home/u/.config/catlabel"), "/home/u/.config/catlabel/LPT1.PRN");
  EXPECT_EQ(defaultPortTarget(1, "/home/u/.config/catlabel/"), "/home/u/.config/catlabel/LPT2.PRN");
  EXPECT_EQ(defaultPortTarget(2, "/s"), "/s/LPT3.PRN");
  EXPECT_TRUE(commandOnPath("sh"));
  EXPECT_FALSE(commandOnPath("no-such-command-for-catlabel"));
}

TEST(HostPrinterPort, AFileIsAppendedToAndCreatedWhenMissingAndAPortWithoutTargetUsesItsDefault) {
  TempDir dir;
  writeHostFile(dir / "LPT1.OUT", "old\r\n");
  HostPrinterPort port({dir / "LPT1.OUT", "", ""}, quick);
  port.setDefaultDirectory(dir.path());
  EXPECT_EQ(port.target(1), dir / "LPT2.PRN");
  port.open(0);
  writeAll(port, "new");
  port.endJob();
  port.open(1);  // closes LPT1
  writeAll(port, "two");
  port.close();
  EXPECT_EQ(readHostFile(dir / "LPT1.OUT"), "old\r\nnew");
  EXPECT_EQ(readHostFile(dir / "LPT2.PRN"), "two");
}

TEST(HostPrinterPort, ACommandIsStartedForEachJobAndHasPrintedItWhenTheJobEnds) {
  TempDir dir;
  const std::string command = "|echo job >> " + shellQuoted(dir / "JOBS") + "; cat >> " + shellQuoted(dir / "OUT");
  HostPrinterPort port({command, "", ""}, quick);
  port.open(0);
  writeAll(port, "first ");
  port.endJob();
  EXPECT_EQ(readHostFile(dir / "OUT"), "first ");
  port.endJob();  // a job of nothing starts no command
  writeAll(port, "second");
  port.endJob();
  EXPECT_EQ(readHostFile(dir / "OUT"), "first second");
  EXPECT_EQ(readHostFile(dir / "JOBS"), "job\njob\n");
}

// The command writes to its output and to its errors: none of it may reach
// the program's terminal, so both go nowhere.
TEST(HostPrinterPort, ACommandsOwnOutputGoesNowhere) {
  TempDir dir;
  const std::string command = "|echo noise; echo noise >&2; ls -l /proc/self/fd/1 /proc/self/fd/2 > " +
                              shellQuoted(dir / "FDS") + "; cat > /dev/null";
  HostPrinterPort port({command, "", ""}, quick);
  port.open(0);
  writeAll(port, "x");
  port.endJob();
  const std::string fds = readHostFile(dir / "FDS");
  EXPECT_EQ(fds.find("pts"), std::string::npos) << fds;
  EXPECT_NE(fds.find("/dev/null"), std::string::npos) << fds;
}

// A spooler that fails has printed nothing: the next attempt gives a new
// command the whole job, so the job is printed once.
TEST(HostPrinterPort, AFailedCommandIsRetriedWithTheWholeJobAndNothingTwice) {
  TempDir dir;
  HostPrinterPort port({spoolerFailingOnce(dir / "FLAG", dir / "OUT"), "", ""}, quick);
  port.open(0);
  std::string job;
  for (int line = 0; line < 8000; ++line) job += "line " + std::to_string(line) + "\r\n";  // more than a pipe holds
  std::string_view rest = job;
  int failures = 0;
  while (!rest.empty()) {
    try {
      rest.remove_prefix(port.writeSome(rest));
    } catch (const IoError& error) {
      EXPECT_EQ(error.code(), errorCode::deviceUnavailable);
      ++failures;
    }
  }
  for (;;) {
    try {
      port.endJob();
      break;
    } catch (const IoError& error) {
      EXPECT_EQ(error.code(), errorCode::deviceUnavailable);
      ++failures;
    }
  }
  // The first command failed; a slow start of the second may time a write
  // out as well, which it then goes on from.
  EXPECT_GE(failures, 1);
  EXPECT_EQ(readHostFile(dir / "OUT"), job);
}

TEST(HostPrinterPort, FaultsAreTheirCodes) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "FIFO").c_str(), 0600), 0);
  const struct {
    const char* what;
    std::string target;
    int code;
  } cases[] = {
      {"a FIFO without a reader", dir / "FIFO", errorCode::deviceUnavailable},
      {"a directory that does not exist", dir / "NONE/LPT1.PRN", errorCode::deviceUnavailable},
      {"a full device", "/dev/full", errorCode::outOfPaper},
      {"a command that cannot start its program", "|exec /no/such/spooler", errorCode::deviceUnavailable},
  };
  for (const auto& c : cases) {
    HostPrinterPort port({c.target, "", ""}, quick);
    port.open(0);
    // A command may take its first bytes before it fails.
    const int code = codeOf([&] {
      for (int attempt = 0; attempt < 100; ++attempt) writeAll(port, std::string(4096, 'x'));
      port.endJob();
    });
    EXPECT_EQ(code, c.code) << c.what;
  }
}

// A command that takes nothing holds the write no longer than the wait; a
// job given up stops it at once.
TEST(HostPrinterPort, AStuckCommandTimesOutAndAnAbandonedJobStopsIt) {
  TempDir dir;
  HostPrinterPort port({"|sleep 30; cat > " + shellQuoted(dir / "OUT"), "", ""}, quick);
  port.open(0);
  std::size_t taken = 0;
  const int code = codeOf([&] {
    for (;;) taken += port.writeSome(std::string(65536, 'x'));
  });
  EXPECT_EQ(code, errorCode::deviceUnavailable);
  EXPECT_GT(taken, 0u);  // the pipe took what it holds
  port.abandonJob();
  port.close();
  struct stat st {};
  EXPECT_NE(stat((dir / "OUT").c_str(), &st), 0);  // stopped before cat could run
}

}  // namespace
}  // namespace catlabel::testing
