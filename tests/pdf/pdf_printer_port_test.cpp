// Printer ports with pdf: targets, rendered in-process: the PDF of every job
// of the run written anew at each job's end, the language of each job, the
// ports behind for other targets, and the faults as printer codes.
#include "pdf/pdf_printer_port.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "pdf/pdf_capture.h"
#include "pdf/printer_streams.h"
#include "platform/io/io_error.h"
#include "platform/io/replacement_names.h"
#include "platform/printer/memory_printer_port.h"
#include "support/failure_code.h"
#include "support/host_files.h"
#include "support/small_tmpfs.h"
#include "support/temp_dir.h"

namespace catlabel::pdf::testing {
namespace {

using catlabel::testing::failureCode;
using catlabel::testing::readHostFile;
using catlabel::testing::TempDir;
using catlabel::testing::writeHostFile;

void job(PrinterPort& port, const std::string& bytes) {
  writeAll(port, bytes);
  port.endJob();
}

// The words of the PDF file, by page.
std::vector<std::vector<std::string>> pagesOf(const std::string& file) {
  std::vector<std::vector<std::string>> pages;
  for (const PdfWord& word : pdfWords(readHostFile(file))) {
    pages.resize(static_cast<std::size_t>(word.page));
    pages.back().push_back(word.text);
  }
  return pages;
}

using Pages = std::vector<std::vector<std::string>>;

TEST(PdfTarget, NamesItsFileWithTheHomeFolderForTilde) {
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(pdfTargetFile("pdf:/srv/labels.pdf"), "/srv/labels.pdf");
  EXPECT_EQ(pdfTargetFile("pdf:labels.pdf"), "labels.pdf");
  EXPECT_EQ(pdfTargetFile("pdf:~/labels.pdf"), std::string(home) + "/labels.pdf");
  EXPECT_EQ(pdfTargetFile("pdf:"), "");
  EXPECT_EQ(pdfTargetFile("/tmp/pdf:labels"), std::nullopt);
  EXPECT_EQ(pdfTargetFile("|lp -o raw"), std::nullopt);
}

// Labels placed by two print runs share the sheet, as in the printer; a job
// given up or left open when the port closes prints nothing.
TEST(PdfPrinterPort, EachJobsEndWritesThePdfOfEveryJobOfTheRun) {
  TempDir dir;
  const std::string file = dir / "labels.pdf";
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"pdf:" + file, "", ""}, &linkedPdfModule());
  port.setJobLanguage(PrinterLanguage::pcl);
  port.open(0);
  job(port, laserSmallSetup + "0l10R" + lineEnd + "FIRST" + lineEnd);
  EXPECT_EQ(pagesOf(file), (Pages{{"FIRST"}}));
  job(port, laserSmallSetup + "45l34R" + lineEnd + "SECOND" + lineEnd);
  EXPECT_EQ(pagesOf(file), (Pages{{"FIRST", "SECOND"}}));

  writeAll(port, "GIVEN UP" + lineEnd);
  port.abandonJob();
  writeAll(port, "UNENDED" + lineEnd);
  port.open(1);
  port.open(0);
  port.endJob();  // a job of nothing writes nothing
  job(port, laserSmallSetup + "91l58R" + lineEnd + "THIRD" + lineEnd + laserReset + lineEnd);
  EXPECT_EQ(pagesOf(file), (Pages{{"FIRST", "SECOND", "THIRD"}}));
  EXPECT_EQ(behind.bytes(0), "");
  EXPECT_TRUE(behind.jobs().empty());
}

// The device of a job decides its language when its first bytes come; a
// job of no printer device keeps the language before it; a new language is
// another printer, so its page is a new one. Dot-matrix prints from the top
// of the form, PCL below the half-inch top margin.
TEST(PdfPrinterPort, EachJobIsInTheLanguageOfItsDevice) {
  TempDir dir;
  const std::string file = dir / "mixed.pdf";
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"pdf:" + file, "", ""}, &linkedPdfModule());
  port.open(0);
  job(port, "KEPT0" + lineEnd);  // no device before any job: dot-matrix
  port.setJobLanguage(PrinterLanguage::dotMatrix);
  job(port, "DOT1" + lineEnd);
  port.setJobLanguage(PrinterLanguage::pcl);
  writeAll(port, "PCL1" + lineEnd);
  port.setJobLanguage(PrinterLanguage::dotMatrix);  // too late for the job under way
  writeAll(port, "PCL2" + lineEnd);
  port.endJob();
  port.setJobLanguage(PrinterLanguage::unknown);
  job(port, "KEPT1" + lineEnd);
  port.setJobLanguage(PrinterLanguage::dotMatrix);
  job(port, "DOT2" + lineEnd);

  EXPECT_EQ(pagesOf(file), (Pages{{"KEPT0", "DOT1"}, {"PCL1", "PCL2", "KEPT1"}, {"DOT2"}}));
  const std::vector<PdfWord> words = pdfWords(readHostFile(file));
  EXPECT_LT(findWord(words, "KEPT0").yMin, 12.0);
  EXPECT_GT(findWord(words, "PCL1").yMin, 30.0);
  EXPECT_LT(findWord(words, "DOT2").yMin, 12.0);
}

TEST(PdfPrinterPort, OtherTargetsAreThoseOfThePortBehind) {
  TempDir dir;
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"", "pdf:" + (dir / "two.pdf"), "/dev/null"}, &linkedPdfModule());
  port.setDefaultDirectory("/settings");
  EXPECT_EQ(behind.defaultDirectory(), "/settings");
  port.open(0);
  job(port, "to LPT1");
  port.open(1);
  job(port, "to the PDF");
  port.open(2);
  writeAll(port, "given up");
  port.abandonJob();
  EXPECT_EQ(behind.port(), 2);
  EXPECT_EQ(behind.jobs(), std::vector<std::string>{"to LPT1"});
  EXPECT_EQ(behind.jobsAbandoned(), 1);
  EXPECT_EQ(behind.bytes(1), "");
  EXPECT_EQ(pagesOf(dir / "two.pdf"), (Pages{{"to", "the", "PDF"}}));
}

// Without a pdf: target the program loads no renderer, and needs none.
TEST(PdfPrinterPort, OnlyAPdfTargetNeedsTheRenderer) {
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"/dev/null", "|lp", ""}, nullptr);
  port.open(1);
  job(port, "to the spooler");
  EXPECT_EQ(behind.jobs(), std::vector<std::string>{"to the spooler"});
  EXPECT_THROW(PdfPrinterPort(behind, {"", "", "pdf:labels.pdf"}, nullptr), std::logic_error);
}

TEST(PdfPrinterPort, PortsNamingOneFileShareItsPdf) {
  TempDir dir;
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"pdf:" + (dir / "one.pdf"), "", "pdf:" + (dir / "one.pdf")}, &linkedPdfModule());
  port.open(0);
  job(port, "FIRST" + lineEnd);
  port.open(2);
  job(port, "THIRD" + lineEnd);
  EXPECT_EQ(pagesOf(dir / "one.pdf"), (Pages{{"FIRST", "THIRD"}}));
}

// The file of an earlier run is kept as FILE~ when this run first replaces
// it; later jobs replace only this run's own PDF, which holds them all.
TEST(PdfPrinterPort, TheFileOfAnEarlierRunIsKeptBesideIt) {
  TempDir dir;
  const std::string file = dir / "labels.pdf";
  writeHostFile(file, "the PDF of yesterday");
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"pdf:" + file, "", ""}, &linkedPdfModule());
  port.open(0);
  job(port, "TODAY" + lineEnd);
  EXPECT_EQ(readHostFile(file + "~"), "the PDF of yesterday");
  job(port, "AGAIN" + lineEnd);
  EXPECT_EQ(readHostFile(file + "~"), "the PDF of yesterday");
  EXPECT_EQ(pagesOf(file), (Pages{{"TODAY", "AGAIN"}}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "no temporary file is left";
}

// A target that is a link stays one: the PDF goes to the file it names,
// and the earlier run's PDF is kept as FILE~ all the same.
TEST(PdfPrinterPort, ALinkedTargetStaysALinkAndKeepsTheEarlierFile) {
  TempDir dir;
  const std::string real = dir.file("store/labels.pdf", "the PDF of yesterday"), link = dir / "labels.pdf";
  std::filesystem::create_symlink(real, link);
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"pdf:" + link, "", ""}, &linkedPdfModule());
  port.open(0);
  job(port, "TODAY" + lineEnd);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(pagesOf(real), (Pages{{"TODAY"}}));
  EXPECT_EQ(readHostFile(link + "~"), "the PDF of yesterday");
}

TEST(PdfPrinterPort, TargetsThatCannotTakeAPdfAreDeviceUnavailable) {
  TempDir dir;
  dir.dir("FOLDER");
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"a folder that does not exist", dir / "NONE/labels.pdf"},
      {"a folder", dir / "FOLDER"},
      {"a device", "/dev/null"},
  };
  for (const auto& c : cases) {
    MemoryPrinterPort behind;
    PdfPrinterPort port(behind, {"pdf:" + c.file, "", ""}, &linkedPdfModule());
    port.open(0);
    EXPECT_EQ(failureCode([&] { job(port, "LOST?" + lineEnd); }), errorCode::deviceUnavailable) << c.what;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "FOLDER"));
  for (const auto& entry : std::filesystem::directory_iterator("/dev")) {
    EXPECT_NE(entry.path().filename().string().rfind("null.", 0), 0u) << "a temporary file in /dev";
    EXPECT_FALSE(isReplacementName(entry.path().filename().string())) << "a temporary file in /dev";
  }
}

// A full disk is out of paper; the file keeps its last whole PDF, and the
// retry after room is made writes the job that failed, once.
TEST(PdfPrinterPort, AFullDiskIsOutOfPaperAndTheRetryPrintsTheJob) {
  catlabel::testing::SmallTmpfs disk("256k");
  if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
  const std::string file = disk.path() + "/labels.pdf";
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"pdf:" + file, "", ""}, &linkedPdfModule());
  port.open(0);
  job(port, "FIRST" + lineEnd);
  const std::string first = readHostFile(file);
  disk.fillLeaving(4096);
  writeAll(port, "SECOND" + lineEnd);
  EXPECT_EQ(failureCode([&] { port.endJob(); }), errorCode::outOfPaper);
  EXPECT_EQ(readHostFile(file), first);
  disk.freeSpace();
  port.endJob();
  EXPECT_EQ(pagesOf(file), (Pages{{"FIRST", "SECOND"}}));
}

// A runaway stream cannot take the memory: past the limit a write is out of
// paper and takes nothing.
TEST(PdfPrinterPort, AJobPastWhatARunMayHoldIsOutOfPaper) {
  TempDir dir;
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"pdf:" + (dir / "big.pdf"), "", ""}, &linkedPdfModule());
  port.open(0);
  writeAll(port, "KEPT" + lineEnd);
  const std::string tooMuch(PdfTargetFile::maxHeldBytes, 'x');
  EXPECT_EQ(failureCode([&] { (void)port.writeSome(tooMuch); }), errorCode::outOfPaper);
  port.endJob();
  EXPECT_EQ(pagesOf(dir / "big.pdf"), (Pages{{"KEPT"}}));
}

}  // namespace
}  // namespace catlabel::pdf::testing
