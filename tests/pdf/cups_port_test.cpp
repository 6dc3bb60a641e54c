// Print runs of the program to cups: targets on a CUPS of the test's own
// (support/cups_servers.h): a raw queue gets the very bytes of a file port's
// run; failing targets, CUPS's and the host's, name their cause under the
// printer error box and in the batch line.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

#include "output/printer_run_fixture.h"
#include "pdf/pdf_printer_port.h"
#include "platform/drives/unprivileged.h"
#include "support/cups_servers.h"
#include "support/host_files.h"

namespace catlabel::pdf::testing {
namespace {

using catlabel::testing::CupsServers;
using catlabel::testing::PrinterRunFixture;
using catlabel::testing::quickPortTimes;
using catlabel::testing::readHostFile;
using catlabel::testing::TempDir;

using Targets = std::array<std::string, printerPortCount>;

// LPT1 on the target, through the program's own ports; built before the program.
struct Ports {
  Targets targets;
  HostPrinterPort host{targets, quickPortTimes};
  PdfPrinterPort port{host, targets, &linkedPdfModule()};
  explicit Ports(const std::string& lpt1, const TempDir& dir) : targets{lpt1, dir / "LPT2.PRN", dir / "LPT3.PRN"} {}
};

struct PortRun : Ports, PrinterRunFixture {
  PortRun(const std::string& lpt1, const TempDir& dir) : Ports(lpt1, dir), PrinterRunFixture({}, quickPortTimes, &port) {
    smallDrive();
    plainHead();
  }
};

TEST(CupsPort, ARawQueueGetsTheBytesOfAFilePortRun) {
  CupsServers cups;
  ASSERT_EQ(cups.unavailable(), "");
  CupsServers::useServer(cups.server());
  TempDir dir;
  PortRun toQueue("cups:rawq", dir);
  toQueue.printOn(OutputDevice::nonLaserPrinter, 8, "MY DISKS");
  PrinterRunFixture toFile;
  toFile.smallDrive();
  toFile.plainHead();
  toFile.printOn(OutputDevice::nonLaserPrinter, 8, "MY DISKS");
  const std::vector<std::string> jobs = cups.rawJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(toFile.stream().empty());
  EXPECT_EQ(jobs[0], toFile.stream());
}

struct FailingTarget {
  const char* what;
  std::function<std::string(const TempDir&)> target;
  bool cupsAway;      // CUPS_SERVER names a port where nothing listens
  const char* cause;  // the line under the box, and the end of the batch line
};

const FailingTarget failingTargets[] = {
    {"no default destination", [](const TempDir&) { return std::string("cups:"); }, false,
     "no default printer is set up (lpstat -d)"},
    {"a stopped queue", [](const TempDir&) { return std::string("cups:stopped"); }, false, "queue stopped is paused"},
    {"no CUPS server", [](const TempDir&) { return std::string("cups:office"); }, true, "cannot connect to CUPS"},
    {"a FIFO with no reader",
     [](const TempDir& dir) {
       const std::string fifo = dir / "FIFO";
       mkfifo(fifo.c_str(), 0600);
       return fifo;
     },
     false, "No such device or address"},
    {"a folder without write permission",
     [](const TempDir& dir) {
       const std::string folder = dir / "LOCKED";
       mkdir(folder.c_str(), 0500);
       return folder + "/LPT1.PRN";
     },
     false, "Permission denied"},
};

// The printer error box of a run, answered with Q: 0 when its added line
// names the cause, 1 when it does not, 2 when the run did not end at the box.
int boxNamesCause(const FailingTarget& failing) {
  TempDir dir;
  PortRun run(failing.target(dir), dir);
  run.console.onKeyWait = [&run] {
    run.console.script("q");
    run.console.onKeyWait = nullptr;
  };
  try {
    run.printOn(OutputDevice::nonLaserPrinter, 8);
    return 2;
  } catch (const BackToMainScreen&) {
  }
  return run.console.wasShown(22, 21, std::string(failing.cause).substr(0, 39)) ? 0 : 1;
}

// The real program's batch run to the target, with CUPS_SERVER set.
struct BatchRun {
  TempDir dir, home;
  std::string errors = dir / "stderr";
  pid_t child = -1;

  BatchRun(const FailingTarget& failing, const std::string& server) {
    dir.file("DISK/README.TXT", "hello\r\n");
    const std::string port = "LPT1=" + failing.target(dir), disk = dir / "DISK", settings = home.path();
    child = fork();
    if (child != 0) return;
    setenv("CUPS_SERVER", server.c_str(), 1);
    const int in = open("/dev/null", O_RDONLY), out = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, STDIN_FILENO);
    dup2(out, STDERR_FILENO);
    dup2(out, STDOUT_FILENO);
    execl(CATLABEL_BINARY, CATLABEL_BINARY, "--print", "--device", "nonlaser", "--home", settings.c_str(), "--port",
          port.c_str(), disk.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Whether it failed with a line that ends with the cause and the codes.
  bool namesCause(const char* cause) const {
    int status = 0;
    waitpid(child, &status, 0);
    const std::string line = readHostFile(errors);
    return line.find(std::string(": ") + cause + " (error 68, step ") != std::string::npos && WIFEXITED(status) &&
           WEXITSTATUS(status) == 1;
  }
};

// As an unprivileged user, so that the locked folder is locked for real.
// The batch runs go side by side: each waits out the printer's time-out.
TEST(CupsPort, AFailingTargetNamesItsCauseUnderThePrinterBoxAndInTheBatchLine) {
  CupsServers cups;
  ASSERT_EQ(cups.unavailable(), "");
  const auto serverFor = [&](const FailingTarget& failing) { return failing.cupsAway ? cups.deadServer() : cups.server(); };
  for (const FailingTarget& failing : failingTargets) {
    SCOPED_TRACE(failing.what);
    CupsServers::useServer(serverFor(failing));
    EXPECT_EQ(catlabel::testing::runUnprivileged([&] { return boxNamesCause(failing); }), 0) << "the box";
  }
  // The batch runs are the real program, run as the unprivileged user: a
  // build folder it cannot reach (a clone in a private temporary folder)
  // leaves this half untried.
  if (catlabel::testing::runUnprivileged([] { return access(CATLABEL_BINARY, X_OK) == 0 ? 0 : 1; }) != 0)
    GTEST_SKIP() << "the unprivileged user cannot run " << CATLABEL_BINARY;
  const int batchLinesMissing = catlabel::testing::runUnprivileged([&] {
    std::vector<std::unique_ptr<BatchRun>> runs;
    for (const FailingTarget& failing : failingTargets) runs.push_back(std::make_unique<BatchRun>(failing, serverFor(failing)));
    int missing = 0;
    for (std::size_t i = 0; i < runs.size(); ++i)
      if (!runs[i]->namesCause(failingTargets[i].cause)) missing |= 1 << i;
    return missing;
  });
  EXPECT_EQ(batchLinesMissing, 0) << "a bit for each case of the table whose batch line lacks its cause";
}

}  // namespace
}  // namespace catlabel::pdf::testing
