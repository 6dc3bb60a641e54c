// The real program printing on today's Linux: LPT1 goes to CUPS's default
// destination, an IPP Everywhere printer of the test's own, which gets the
// listing as a PDF under the catalogue's title; without CUPS, the listing
// goes to LPT1.PRN and the run says so, in batch and on the screen; and a
// pdf: port run four times by the label loop keeps all four labels on one
// page, where CATLABEL.AVY says they are.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "e2e/tmux_session.h"
#include "pdf/avery_geometry.h"
#include "pdf/pdf_capture.h"
#include "support/cups_servers.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using catlabel::testing::CupsServers;
using catlabel::testing::readHostFile;
using catlabel::testing::TempDir;
using namespace catlabel::pdf::testing;

struct Finished {
  int status = -1;
  std::string errors;
};

// catlabel with the arguments and these variables added to its environment.
Finished runCatlabel(const TempDir& dir, const std::vector<std::string>& arguments,
                     const std::vector<std::pair<std::string, std::string>>& variables) {
  const std::string errors = dir / "stderr";
  const pid_t child = fork();
  if (child == 0) {
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
    const int in = open("/dev/null", O_RDONLY), out = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(CATLABEL_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(CATLABEL_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readHostFile(errors)};
}

struct Disk {
  TempDir dir;
  std::string home = dir / "HOME";
  std::string drive = dir / "DISK";
  Disk() {
    fs::create_directories(home);
    dir.file("DISK/README.TXT", "hello\r\n");
    dir.file("DISK/GAMES/CHESS.EXE", std::string(1234, 'c'));
  }
};

TEST(CupsEndToEnd, TheDefaultDestinationGetsAPdfOfTheListingUnderItsTitle) {
  CupsServers cups;
  ASSERT_EQ(cups.unavailable(), "");
  Disk disk;
  // PRINTER names the default destination, as lpoptions -d would.
  const Finished run = runCatlabel(disk.dir, {"--print", "--device", "nonlaser", "--title", "MY DISKS", "--home",
                                              disk.home, disk.drive},
                                   {{"CUPS_SERVER", cups.server()}, {"PRINTER", "office"}});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  const std::vector<CupsServers::Document> documents = cups.printerDocuments(1);
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_NE(documents[0].name.find("my_disks"), std::string::npos) << documents[0].name;
  std::vector<std::string> words;
  for (const PdfWord& word : pdfWords(documents[0].bytes)) words.push_back(word.text);
  for (const char* expected : {"MY", "DISKS", "README", ".TXT", "CHESS", ".EXE", "1,234"})
    EXPECT_NE(std::find(words.begin(), words.end(), expected), words.end()) << expected;
  EXPECT_FALSE(fs::exists(disk.home + "/LPT1.PRN"));
}

TEST(CupsEndToEnd, WithoutCupsABatchRunSaysWhereTheListingWent) {
  Disk disk;
  const Finished run = runCatlabel(disk.dir, {"--print", "--device", "nonlaser", "--home", disk.home, disk.drive},
                                   {{"CUPS_SERVER", disk.dir / "no-cups.sock"}});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "catlabel: no printer is set up (lpstat -d): the listing went to " + disk.home +
                            "/LPT1.PRN\n");
  EXPECT_NE(readHostFile(disk.home + "/LPT1.PRN").find("README"), std::string::npos);
}

TEST(CupsEndToEnd, WithoutCupsTheMainScreenSaysWhereTheListingWent) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  Disk disk;
  TmuxSession tmux("CUPS_SERVER=" + disk.dir / "no-cups.sock" + " " + CATLABEL_BINARY + " --quiet --home " + disk.home +
                   " " + disk.drive + "; echo DONE $?");
  ASSERT_TRUE(tmux.waitFor("F10 or ESC - Quit CATLABEL")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(tmux.waitFor("No printer: printed to file")) << tmux.capture();
  EXPECT_TRUE(tmux.waitFor("/LPT1.PRN")) << tmux.capture();
  tmux.sendKeys("F10");
  ASSERT_TRUE(tmux.waitFor("DONE 0")) << tmux.capture();
  EXPECT_NE(readHostFile(disk.home + "/LPT1.PRN").find("README"), std::string::npos);
}

// The user guide's label loop, four runs to one pdf: port: one page with
// each run's label at the position CATLABEL.AVY marks used.
TEST(CupsEndToEnd, FourRunsOfTheLabelLoopKeepEveryLabelInOnePdf) {
  TempDir dir;
  const std::string home = dir / "HOME", pdf = dir / "OUT/labels.pdf";
  fs::create_directories(home);
  fs::create_directories(dir / "OUT");
  for (int n = 1; n <= 4; ++n) {
    const std::string disk = dir / ("DISK" + std::to_string(n));
    dir.file("DISK" + std::to_string(n) + "/DISK" + std::to_string(n) + ".TXT", "label");
    const Finished run = runCatlabel(dir, {"--print", "--device", "avery", "--format", "3", "--home", home, "--port",
                                           "LPT1=pdf:" + pdf, disk},
                                     {});
    ASSERT_EQ(run.status, 0) << run.errors;
  }
  const std::string bytes = readHostFile(pdf);
  EXPECT_EQ(pdfPageCount(bytes), 1);
  const std::vector<PdfWord> words = pdfWords(bytes);
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const PdfWord name = findWord(words, "DISK" + std::to_string(n));
    expectInside(name, avery5196(n), name.text);
  }
  EXPECT_FALSE(fs::exists(pdf + "~")) << "the earlier runs' PDF was taken up, not replaced";
  std::string used;
  const std::string sheet = readHostFile(home + "/CATLABEL.AVY");
  for (const char c : sheet.substr(sheet.find('\n') + 1))
    if (c == '0' || c == '1') used += c;
  EXPECT_EQ(used.substr(0, 9), "111100000") << sheet;
}

}  // namespace
}  // namespace catlabel::e2e
