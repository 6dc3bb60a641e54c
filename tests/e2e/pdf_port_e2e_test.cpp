// The real program in tmux prints to a pdf: port on LPT1 and a file port on
// LPT2: a bordered list on the NonLaser Printer to both, whose PDFs have the
// same words in the same places (the pdf: port took the dot-matrix codes);
// then an Avery label at position 5 of a 5196 sheet to the pdf: port, which
// adds a page in PCL with the label on its label; the PDF of an earlier run
// is kept beside the new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "e2e/tmux_session.h"
#include "pdf/avery_geometry.h"
#include "pdf/listing_checks.h"
#include "pdf/pdf_capture.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using namespace catlabel::pdf::testing;

const char* mainScreenText = "F10 or ESC - Quit CATLABEL";

struct PdfPortFixture {
  catlabel::testing::TempDir temp;
  fs::path drive = fs::path(temp.path()) / "DRIVE";
  fs::path home = fs::path(temp.path()) / "HOME";
  fs::path out = fs::path(temp.path()) / "OUT";
  fs::path pdf = out / "labels.pdf";
  fs::path filePort = out / "LPT2.PRN";

  bool build() {
    fs::create_directories(home);
    fs::create_directories(out);
    catlabel::testing::writeHostFile(drive / "README.TXT", "hello\r\n");
    catlabel::testing::writeHostFile(drive / "NOTES.DOC", "twelve bytes");
    catlabel::testing::writeHostFile(drive / "GAMES" / "CHESS.EXE", std::string(1234, 'c'));
    return catlabel::testing::runIn(drive.string(), "find . -exec touch -h -d '1994-05-17 10:30:00' {} +");
  }
  // Run from OUT, so that a pdf: target taken for a file name would show there.
  std::string command() const {
    return "cd '" + out.string() + "' && " + CATLABEL_BINARY + " --quiet --drive A=" + drive.string() +
           " --home " + home.string() + " --port LPT1=pdf:" + pdf.string() + " --port LPT2=" + filePort.string() +
           " A; echo DONE $?";
  }
  int pages() const { return fs::exists(pdf) ? pdfPageCount(catlabel::testing::readHostFile(pdf)) : 0; }
};

// The free space and the time of each run are its own: digits do not count.
std::string withoutDigits(std::string text) { return std::regex_replace(text, std::regex("[0-9]"), "#"); }

TEST(PdfPortEndToEnd, AListToAPdfPortAndAFilePortThenALabelAddsItsPage) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  PdfPortFixture fixture;
  ASSERT_TRUE(fixture.build());
  catlabel::testing::writeHostFile(fixture.pdf, "the PDF of an earlier run");
  TmuxSession tmux(fixture.command());
  ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
  const std::string mainScreen = tmux.capture();

  tmux.sendKeys("p");  // NonLaser Printer, 5¼ Normal, to LPT1
  ASSERT_TRUE(waitUntil([&] { return fixture.pages() == 1; })) << tmux.capture();
  ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
  // Nothing of the rendering on the screen; the version line goes with the first command.
  const std::string after = tmux.capture();
  for (int row = 0; row < 24; ++row) EXPECT_EQ(line(after, row), line(mainScreen, row)) << row;
  tmux.sendKeys("t");
  ASSERT_TRUE(tmux.waitFor("T - LPT2:")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(waitUntil([&] {
    return fs::exists(fixture.filePort) && catlabel::testing::readHostFile(fixture.filePort).find("\xC0\xC4") != std::string::npos;
  })) << tmux.capture();

  const std::vector<PdfWord> list = pdfWords(catlabel::testing::readHostFile(fixture.pdf));
  const ProgramRun fromFile = runCatlabelPdf({}, catlabel::testing::readHostFile(fixture.filePort));
  ASSERT_EQ(fromFile.status, 0) << fromFile.errors;
  const std::vector<PdfWord> expected = pdfWords(fromFile.pdf);
  ASSERT_EQ(list.size(), expected.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(withoutDigits(list[i].text), withoutDigits(expected[i].text));
    EXPECT_NEAR(list[i].xMin, expected[i].xMin, 0.01) << list[i].text;
    EXPECT_NEAR(list[i].yMin, expected[i].yMin, 0.01) << list[i].text;
  }
  expectBordersInOneColumn(list, 28, 46, 10);

  // Back to LPT1; Avery-Laser and "3½ Comp Label", five formats before 5¼ Normal.
  tmux.sendKeys("t t");
  ASSERT_TRUE(tmux.waitFor("T - LPT1:")) << tmux.capture();
  tmux.sendKeys("5 Right Right Right Right");
  ASSERT_TRUE(tmux.waitFor("5 - Output Device    Avery-Laser")) << tmux.capture();
  tmux.sendKeys("6 Left Left Left Left Left");
  ASSERT_TRUE(tmux.waitFor("3\u00BD Comp Label")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(tmux.waitFor("use (ESC to Exit) [1]? ")) << tmux.capture();
  tmux.sendKeys("5 Enter");
  ASSERT_TRUE(tmux.waitFor("How many copies  [1]? ")) << tmux.capture();
  tmux.sendKeys("Enter");
  ASSERT_TRUE(waitUntil([&] { return fixture.pages() == 2; })) << tmux.capture();
  tmux.sendKeys("F10");
  ASSERT_TRUE(tmux.waitFor("DONE 0")) << tmux.capture();

  const std::vector<PdfWord> words = pdfWords(catlabel::testing::readHostFile(fixture.pdf));
  int onLabel = 0;
  for (const PdfWord& word : words) {
    if (word.page != 2) continue;
    expectInside(word, avery5196(5), word.text);
    ++onLabel;
  }
  EXPECT_GT(onLabel, 5);
  EXPECT_EQ(catlabel::testing::readHostFile(fixture.pdf.string() + "~"), "the PDF of an earlier run");
  std::vector<std::string> outFiles;
  for (const auto& entry : fs::directory_iterator(fixture.out)) outFiles.push_back(entry.path().filename());
  std::sort(outFiles.begin(), outFiles.end());
  EXPECT_EQ(outFiles, (std::vector<std::string>{"LPT2.PRN", "labels.pdf", "labels.pdf~"}));
}

}  // namespace
}  // namespace catlabel::e2e
