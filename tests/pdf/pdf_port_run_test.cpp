// Real print runs of the program to a pdf: port, rendered in-process, and the
// same runs to a file port, rendered by catlabel-pdf: both PDFs have the
// same words in the same places, and those places are right: labels on
// their labels of the Avery sheet, all on one page; a bordered list's
// borders in one column; a page listing's pages one per form feed.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "output/printer_run_fixture.h"
#include "pdf/avery_geometry.h"
#include "pdf/listing_checks.h"
#include "pdf/pdf_capture.h"
#include "pdf/pdf_printer_port.h"
#include "support/host_files.h"
#include "support/shell_commands.h"

namespace catlabel::pdf::testing {
namespace {

using catlabel::testing::PrinterRunFixture;
using catlabel::testing::quickPortTimes;
using catlabel::testing::readHostFile;
using catlabel::testing::TempDir;
using catlabel::testing::writeHostFile;

// LPT1 renders to a PDF in the program; constructed before the program.
struct PdfPorts {
  TempDir folder;
  std::string pdfFile = folder / "LPT1.PDF";
  std::array<std::string, printerPortCount> targets{"pdf:" + pdfFile, folder / "LPT2.PRN", folder / "LPT3.PRN"};
  HostPrinterPort host{targets, quickPortTimes};
  PdfPrinterPort port{host, targets, &linkedPdfModule()};
};

// The drive of the hand-written streams, without free space and dates; the
// settings directory H: keeps CATLABEL.AVY off the drive.
struct PortRun : PdfPorts, PrinterRunFixture {
  TempDir home;
  const bool toPdfPort;
  const StreamKind language;

  PortRun(bool throughPdfPort, StreamKind streamLanguage)
      : PrinterRunFixture({}, quickPortTimes, throughPdfPort ? &port : nullptr),
        toPdfPort(throughPdfPort),
        language(streamLanguage) {
    disk.mapDrive('H', home.path());
    program.state.homeDir = "H:\\";
    smallDrive();
    plainHead();
  }
  void answer(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
      console.scriptText(entry);
      console.script(keys::enter);
    }
  }
  // The PDF of the port: its own, or catlabel-pdf's of the file port's stream.
  std::string pdf() const {
    if (toPdfPort) return readHostFile(pdfFile);
    const ProgramRun run = runCatlabelPdf(language == StreamKind::pcl ? std::vector<std::string>{"--pcl"}
                                                                        : std::vector<std::string>{},
                                          stream());
    EXPECT_EQ(run.status, 0) << run.errors;
    return run.pdf;
  }
};

struct RunCase {
  const char* name;
  StreamKind language;
  std::function<void(PortRun&)> print;
  std::function<void(const std::vector<PdfWord>&)> check;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

constexpr int label5196 = 3;  // "3½ Comp Label"

const RunCase cases[] = {
    {"two labels at positions 5 and 1 of a 5196 sheet", StreamKind::pcl,
     [](PortRun& r) {
       r.answer({"5", ""});
       r.printOn(OutputDevice::averyLaser, label5196);
       r.answer({"", ""});  // the next free position, 1
       r.printOn(OutputDevice::averyLaser, label5196);
     },
     [](const std::vector<PdfWord>& words) {
       int onFive = 0, onOne = 0;
       for (const PdfWord& w : words) {
         EXPECT_EQ(w.page, 1) << w.text;
         onFive += liesInside(w, avery5196(5)) ? 1 : 0;
         onOne += liesInside(w, avery5196(1)) ? 1 : 0;
         EXPECT_TRUE(liesInside(w, avery5196(5)) || liesInside(w, avery5196(1))) << w.text;
       }
       EXPECT_EQ(onFive, onOne);
       // The first character of each label, at the placer's margin and row.
       int firsts = 0;
       for (const PdfWord& w : words)
         if (w.text == "A:\\") {
           expectInside(w, avery5196(firsts == 0 ? 1 : 5), "the label's first word");
           ++firsts;
         }
       EXPECT_EQ(firsts, 2);
     }},
    {"a bordered list, 5¼ Normal, on the NonLaser Printer", StreamKind::dotMatrix,
     [](PortRun& r) { r.printOn(OutputDevice::nonLaserPrinter, 8, "MY DISKS"); },
     [](const std::vector<PdfWord>& words) { expectBordersInOneColumn(words, 28, 46, 10); }},
    {"a compressed list, 3½ Compressed, on the NonLaser Printer", StreamKind::dotMatrix,
     [](PortRun& r) { r.printOn(OutputDevice::nonLaserPrinter, 2, "MY DISKS"); },
     // The codes before and after the list take two of its 28 lines.
     [](const std::vector<PdfWord>& words) { expectBordersInOneColumn(words, 26, 46, 120.0 / 7); }},
    {"a bordered list on the Laser Printer, its title emphasised", StreamKind::pcl,
     [](PortRun& r) { r.printOn(OutputDevice::laserPrinter, 8, "MY DISKS"); },
     [](const std::vector<PdfWord>& words) { expectBordersInOneColumn(words, 28, 46, 10); }},
    {"a page listing across a page break", StreamKind::dotMatrix,
     [](PortRun& r) {
       r.settings.linesPerList[1] = 18;
       r.printOn(OutputDevice::nonLaserPrinter, 1, "MY DISKS");
     },
     [](const std::vector<PdfWord>& words) {
       EXPECT_EQ(words.back().page, 2);
       expectOnPages(words, {{"NOTES", 1}, {"README", 1}, {"CHESS", 2}, {"Created", 2}});
     }},
};

class PdfPortRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(PdfPortRun, GivesThePdfOfAFilePortsStreamWithEachWordInItsPlace) {
  const RunCase& c = GetParam();
  PortRun toPdf(true, c.language), toFile(false, c.language);
  c.print(toPdf);
  c.print(toFile);
  EXPECT_EQ(toPdf.stream(), "") << "nothing went to the file port";
  const std::vector<PdfWord> words = pdfWords(toPdf.pdf()), expected = pdfWords(toFile.pdf());
  ASSERT_EQ(words.size(), expected.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].text, expected[i].text);
    EXPECT_EQ(words[i].page, expected[i].page) << words[i].text;
    EXPECT_NEAR(words[i].xMin, expected[i].xMin, 0.01) << words[i].text;
    EXPECT_NEAR(words[i].yMin, expected[i].yMin, 0.01) << words[i].text;
  }
  c.check(words);
}

INSTANTIATE_TEST_SUITE_P(PrintRuns, PdfPortRun, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<RunCase>& testCase) { return "Case" + std::to_string(testCase.index); });

// The sheet still in the laser printer is ejected before a NonLaser listing
// in the laser printer's language: its reset stays a reset, and the list
// after it is not printed bold as a dot-matrix ESC E would make it.
TEST(PdfPortRun, APendingLabelSheetIsEjectedInTheLaserPrintersLanguage) {
  PortRun r(true, StreamKind::pcl);
  r.answer({"", ""});
  r.printOn(OutputDevice::averyLaser, label5196);
  r.printOn(OutputDevice::nonLaserPrinter, 9);
  const std::string pdf = r.pdf();
  EXPECT_EQ(pdfPageCount(pdf), 2);
  const std::vector<PdfWord> words = pdfWords(pdf);
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.front().page, 1);
  EXPECT_EQ(words.back().page, 2);
  writeHostFile(r.folder / "copy.pdf", pdf);
  const std::string fonts = catlabel::testing::outputOf(r.folder.path(), "pdffonts copy.pdf");
  EXPECT_NE(fonts.find("Mono"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find("Bold"), std::string::npos) << fonts;
}

}  // namespace
}  // namespace catlabel::pdf::testing
