// catlabel --print, the real binary without a terminal: the same bytes as
// the P command gives in tmux with the same settings, on the Disk device and
// on a NonLaser Printer file port; several sources into one report file,
// one of them unreadable; the option table with every wrong value refused;
// and the progress lines on a terminal.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/print_run_drive.h"
#include "e2e/tmux_session.h"
#include "support/crlf_lines.h"
#include "support/disk_images.h"
#include "support/golden_stream.h"
#include "support/host_files.h"
#include "support/shell_commands.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using testing::readHostFile;
using testing::shellQuoted;

struct Finished {
  int status = -1;
  std::string output;
  std::string errors;
};

// The program run with these arguments and no terminal on any side:
// standard input from /dev/null, standard output and error into files.
Finished runArguments(const fs::path& dir, const std::vector<std::string>& arguments) {
  const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
  const pid_t child = fork();
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY), output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
              errors = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(CATLABEL_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(CATLABEL_BINARY, argv.data());
    _exit(127);
  }
  int result = 0;
  waitpid(child, &result, 0);
  Finished finished;
  if (WIFEXITED(result)) finished.status = WEXITSTATUS(result);
  finished.output = readHostFile(out);
  finished.errors = readHostFile(err);
  return finished;
}

// Drive A: and the settings directory, as words of a shell command.
std::string driveOptions(const PrintRunDrive& drive, const fs::path& home) {
  return "--drive A=" + shellQuoted(drive.drive.string()) + " --home " + shellQuoted(home.string());
}

int count(const std::string& text, const std::string& part) {
  int found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// Archives listed, on the Disk device: in tmux with z, 5, Right, Right and
// P; without a terminal with the options. The two report files are the same
// bytes but for the date and time and the free space of the disk.
TEST(BatchEndToEnd, TheDiskListingIsTheSameBytesAsTheInteractiveOne) {
  if (!printRunToolsAvailable()) GTEST_SKIP() << "tmux, zip, arc or lha is not installed";
  PrintRunDrive drive;
  ASSERT_TRUE(drive.build());
  const fs::path batchHome = drive.base / "BATCHHOME", batchList = drive.out / "batch list.txt";
  const Finished batch =
      runArguments(drive.base, {"--print", "--drive", "A=" + drive.drive.string(), "--home", batchHome.string(),
                                "--device", "disk", "--archives", "--output", batchList.string(), "A"});
  ASSERT_EQ(batch.status, 0) << batch.errors;
  EXPECT_EQ(batch.errors, "");  // no terminal: no progress

  TmuxSession tmux(std::string(CATLABEL_BINARY) + " --quiet " + driveOptions(drive, drive.home) + " --drive B=" +
                   drive.out.string() + " A");
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();
  ASSERT_TRUE(listArchivesToReportFile(tmux, "B:LIST.TXT", drive.out / "LIST.TXT"));
  tmux.sendKeys("F10");

  const std::string interactive = readHostFile(drive.out / "LIST.TXT"), listed = readHostFile(batchList);
  EXPECT_EQ(testing::crlfLinesOf(maskedReport(listed)), testing::crlfLinesOf(maskedReport(interactive)));
  EXPECT_TRUE(maskedReport(listed) == maskedReport(interactive));
  EXPECT_EQ(count(listed, "Created by CATLABEL"), 1);
}

// The NonLaser Printer in its default format, archives listed, to a file
// port: the P command's stream and the batch run's are the same bytes but for
// the dates and times and the free space.
TEST(BatchEndToEnd, TheNonLaserStreamIsTheSameBytesAsTheInteractiveOne) {
  if (!printRunToolsAvailable()) GTEST_SKIP() << "tmux, zip, arc or lha is not installed";
  PrintRunDrive drive;
  ASSERT_TRUE(drive.build());
  const fs::path batchPort = drive.out / "BATCH.PRN", interactivePort = drive.out / "LPT1.PRN";
  const Finished batch = runArguments(drive.base, {"--print", "--drive", "A=" + drive.drive.string(), "--home",
                                                    (drive.base / "BATCHHOME").string(), "--archives", "--port",
                                                    "LPT1=" + batchPort.string(), "A"});
  ASSERT_EQ(batch.status, 0) << batch.errors;
  const std::string printed = readHostFile(batchPort);
  ASSERT_NE(printed.find("Created by CATLABEL"), std::string::npos) << printed;

  TmuxSession tmux(std::string(CATLABEL_BINARY) + " --quiet " + driveOptions(drive, drive.home) + " --port LPT1=" +
                   interactivePort.string() + " A");
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();
  tmux.sendKeys("z");
  ASSERT_TRUE(tmux.waitFor("Z - ZIP   Yes")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(waitUntil([&] { return readHostFile(interactivePort).size() >= printed.size(); })) << tmux.capture();
  ASSERT_TRUE(tmux.waitFor("F10 or ESC - Quit CATLABEL")) << tmux.capture();
  tmux.sendKeys("F10");
  const std::string interactive = readHostFile(interactivePort);
  EXPECT_EQ(testing::readableLines(maskedPrinterStream(printed)), testing::readableLines(maskedPrinterStream(interactive)));
  EXPECT_TRUE(maskedPrinterStream(printed) == maskedPrinterStream(interactive));
}

// Three sources, a directory, a diskette image and a directory, appended in
// that order to standard output; then with a file that is no disk image in
// the middle: exit 1, one line that names it, the other two still listed.
TEST(BatchEndToEnd, SeveralSourcesAreListedInTurnAndAnUnreadableOneFailsAlone) {
  if (!testing::imageToolsAvailable()) GTEST_SKIP() << "mtools is not installed";
  testing::TempDir dir;
  dir.file("first/FIRST.TXT", "1");
  dir.file("third/THIRD.TXT", "333");
  const std::optional<testing::FatImage> image = testing::makeFloppy(dir, "second.img", 360, "SECOND");
  ASSERT_TRUE(image && testing::copyIn(*image, "::/SECOND.TXT", "22"));
  const std::string notAnImage = dir.file("broken.img", "this is no disk");
  const std::vector<std::string> options = {"--print", "--home", dir / "home", "--device", "disk", "--output", "-"};
  const auto withSources = [&](const std::string& middle) {
    std::vector<std::string> arguments = options;
    for (const std::string& source : {dir / "first", middle, dir / "third"}) arguments.push_back(source);
    return arguments;
  };

  const Finished all = runArguments(dir.path(), withSources(image->path));
  EXPECT_EQ(all.status, 0) << all.errors;
  EXPECT_EQ(all.errors, "");
  EXPECT_EQ(count(all.output, "Created by CATLABEL"), 3);
  EXPECT_NE(all.output.find("Volume ID is SECOND"), std::string::npos);
  const std::size_t one = all.output.find("FIRST   .TXT"), two = all.output.find("SECOND  .TXT"),
                    three = all.output.find("THIRD   .TXT");
  EXPECT_TRUE(one < two && two < three && three != std::string::npos) << all.output;

  const Finished broken = runArguments(dir.path(), withSources(notAnImage));
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.errors, "catlabel: " + notAnImage + ": not a directory or a FAT or ISO 9660 disk image\n");
  EXPECT_EQ(count(broken.output, "Created by CATLABEL"), 2);
  EXPECT_LT(broken.output.find("FIRST   .TXT"), broken.output.find("THIRD   .TXT"));

  // A drive letter as the SOURCE: any letter of --drive, with no gap rule.
  std::vector<std::string> arguments = options;
  for (const std::string& more : {std::string("--drive"), "F=" + dir / "third", std::string("F:")})
    arguments.push_back(more);
  const Finished lettered = runArguments(dir.path(), arguments);
  EXPECT_EQ(lettered.status, 0) << lettered.errors;
  EXPECT_NE(lettered.output.find("\r\nF:\\      "), std::string::npos) << lettered.output;
}

// Every option of a print run with a wrong value, or where it does not
// belong: status 2, one line that says why and the short usage, nothing
// written and nothing printed.
TEST(BatchEndToEnd, EveryWrongOptionValueEndsWithStatus2) {
  testing::TempDir dir;
  const std::string drive = dir.dir("drive"), home = dir.dir("home");
  const struct {
    std::vector<std::string> arguments;  // after --print --home HOME, before the SOURCE
    const char* mentions;
  } cases[] = {
      {{"--device", "plotter"}, "--device needs screen, disk, nonlaser, laser, avery or sleeve: 'plotter'"},
      {{"--format", "0"}, "--format needs a whole number from 1 to 39: '0'"},
      {{"--format", "40"}, "--format needs a whole number from 1 to 39: '40'"},
      {{"--format", "5x"}, "--format needs a whole number from 1 to 39: '5x'"},
      {{"--sort", "length"}, "--sort needs name, ext, size, date or none: 'length'"},
      {{"--descending=yes"}, "'--descending' takes no value"},
      {{"--filespec", "GAMES\\*.EXE"}, "--filespec names no directory"},
      {{"--filespec", "A:*.*"}, "--filespec names no drive"},
      {{"--filespec", "\"*.*\""}, "--filespec cannot hold a double quote"},
      {{"--no-archives=1"}, "'--no-archives' takes no value"},
      {{"--title", "My \"best\" disks"}, "--title cannot hold a double quote"},
      {{"--title", "line\nbreak"}, "--title holds a character outside code page 437, or a control character"},
      {{"--title", "\xE2\x82\xAC 10"}, "--title holds a character outside code page 437"},
      {{"--output="}, "--output needs a FILE"},
      {{"--position", "0"}, "--position needs a whole number from 1 to 12: '0'"},
      {{"--position", "13"}, "--position needs a whole number from 1 to 12: '13'"},
      {{"--copies", "0"}, "--copies needs a whole number from 1 to 32767: '0'"},
      {{"--copies", "40000"}, "--copies needs a whole number from 1 to 32767: '40000'"},
      {{"--long-names=1"}, "'--long-names' takes no value"},
      {{"--colour"}, "unknown option '--colour'"},
      // Options that do not go with the device, given or saved (the default: NonLaser Printer).
      {{"--device", "screen"}, "the Output Device given is Screen, which needs the full screen"},
      {{"--output", "list.txt"}, "--output is for the Disk device, and the saved Output Device is NonLaser Printer"},
      {{"--position", "2", "--device", "disk"}, "--position is for the Avery-Laser device"},
      {{"--copies", "2"}, "--copies is for the Avery-Laser device"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--print", "--home", home};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.push_back(drive);
    const Finished finished = runArguments(dir.path(), arguments);
    EXPECT_EQ(finished.status, 2) << c.mentions;
    EXPECT_EQ(finished.errors.rfind("catlabel: ", 0), 0u) << finished.errors;
    EXPECT_NE(finished.errors.find(c.mentions), std::string::npos) << finished.errors;
    EXPECT_EQ(finished.output, "") << c.mentions;
  }
  // Without SOURCE, with an option's value missing, or without --print.
  const struct {
    std::vector<std::string> arguments;
    const char* mentions;
  } lines[] = {
      {{"--print", "--device", "disk"}, "--print needs at least one SOURCE"},
      {{"--print", drive, "--format"}, "option '--format' needs a value"},
      {{"--device", "disk", drive}, "option '--device' needs --print"},
  };
  for (const auto& c : lines) {
    const Finished finished = runArguments(dir.path(), c.arguments);
    EXPECT_EQ(finished.status, 2) << c.mentions;
    EXPECT_NE(finished.errors.find(c.mentions), std::string::npos) << finished.errors;
  }
  EXPECT_FALSE(fs::exists(dir / "list.txt"));
  EXPECT_FALSE(fs::exists(home + "/LPT1.PRN"));
  EXPECT_FALSE(fs::exists(home + "/CATLABEL.PRM"));
}

// On a terminal, each source's line with its files goes to standard error.
TEST(BatchEndToEnd, ProgressGoesToATerminalOneLinePerSource) {
  if (!printRunToolsAvailable()) GTEST_SKIP() << "tmux, zip, arc or lha is not installed";
  PrintRunDrive drive;
  ASSERT_TRUE(drive.build());
  const fs::path list = drive.out / "LIST.TXT";
  TmuxSession tmux(std::string(CATLABEL_BINARY) + " --print " + driveOptions(drive, drive.home) +
                   " --device disk --archives --output " + list.string() + " A " + drive.drive.string() +
                   "/DOCS >/dev/null; echo status $?; sleep 60");
  ASSERT_TRUE(tmux.waitFor("status 0")) << tmux.capture();
  const std::string pane = tmux.capture();
  EXPECT_EQ(line(pane, 0), "catlabel: A: 29 files") << pane;
  EXPECT_EQ(line(pane, 1), "catlabel: " + drive.drive.string() + "/DOCS: 24 files") << pane;
  EXPECT_EQ(line(pane, 2), "status 0") << pane;
  EXPECT_EQ(count(readHostFile(list), "Created by CATLABEL"), 2);
}

}  // namespace
}  // namespace catlabel::e2e
