// Labels on sheets from Debian's label templates, printed by the real binary
// to a pdf: port: at the first, a middle and the last position of five
// sheets, every word of the label lies on that label (its rectangle as the
// template file gives it, written out here apart from the reader); a port's
// calibration moves every word by exactly its offset; a raw port is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "pdf/avery_geometry.h"
#include "pdf/pdf_capture.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using namespace catlabel::pdf::testing;

constexpr const char* templateFolder = "/usr/share/libglabels-3.0/templates";

// A grid of labels, in points from the page's top left.
struct TemplateSheet {
  const char* name;
  int across, down;
  double x0, y0, dx, dy, width, height;
  Rect label(int position) const {
    const int column = (position - 1) % across, row = (position - 1) / across;
    return {(x0 + column * dx) / inch, (y0 + row * dy) / inch, width / inch, height / inch};
  }
};

constexpr double mm = millimetre;
const TemplateSheet sheets[] = {
    {"Avery 5196", 3, 3, 0.125 * inch, 0.5 * inch, 2.75 * inch, 3 * inch, 2.75 * inch, 2.75 * inch},
    {"Avery 7664", 2, 4, 17 * mm, 5 * mm, 104.5 * mm, 72 * mm, 70 * mm, 71.9 * mm},  // A4 diskette labels
    {"Avery 8666", 2, 5, 66, 53, 264, 147, 198.4, 147.4},                          // A4 diskette, bare points
    {"Avery L7676", 1, 2, 131.811, 62.3622, 342.992, 388.346, 331.654, 331.654},    // A4 CD labels
    {"JAC 7029", 3, 10, 0, 0, 70 * mm, 29.7 * mm, 70 * mm, 29.7 * mm},             // A4, 30 small labels
};

struct SheetRun {
  catlabel::testing::TempDir temp;
  fs::path drive = fs::path(temp.path()) / "DRIVE";
  fs::path home = fs::path(temp.path()) / "HOME";

  SheetRun() {
    fs::create_directories(home);
    for (int file = 1; file <= 12; ++file)
      catlabel::testing::writeHostFile(drive / ("FILE" + std::to_string(file) + ".TXT"), std::string(100, 'x'));
  }
  // The label at `position` of `sheet` to a PDF of its own; the status of catlabel.
  int print(const std::string& sheet, int position, const fs::path& pdf, const std::string& port = "",
            const std::string& more = "") const {
    const std::string target = port.empty() ? "pdf:" + pdf.string() : port;
    return std::system((std::string(CATLABEL_BINARY) + " --print --device avery --format 3 " + more + " --home '" + home.string() +
                        "' --sheet '" + sheet + "' --position " + std::to_string(position) + " --port 'LPT1=" +
                        target + "' '" + drive.string() + "' 2>'" + (fs::path(temp.path()) / "errors").string() + "'")
                           .c_str());
  }
  std::string errors() const { return catlabel::testing::readHostFile(fs::path(temp.path()) / "errors"); }
  std::vector<PdfWord> words(const fs::path& pdf) const {
    return pdfWords(catlabel::testing::readHostFile(pdf));
  }
};

bool templatesInstalled() { return fs::exists(fs::path(templateFolder) / "avery-iso-templates.xml"); }

TEST(TemplateSheetEndToEnd, EveryWordOfALabelLiesOnItsPositionOfFiveSheets) {
  ASSERT_TRUE(templatesInstalled()) << "glabels-data is not installed";
  SheetRun run;
  for (const TemplateSheet& sheet : sheets) {
    const int last = sheet.across * sheet.down;
    for (const int position : std::set<int>{1, (last + 1) / 2, last}) {
      const fs::path pdf = fs::path(run.temp.path()) / (std::string(sheet.name) + std::to_string(position) + ".pdf");
      ASSERT_EQ(run.print(sheet.name, position, pdf), 0) << sheet.name << " " << position << ": " << run.errors();
      const std::vector<PdfWord> words = run.words(pdf);
      EXPECT_GT(words.size(), 12u) << sheet.name << " " << position;
      for (const PdfWord& word : words) {
        EXPECT_EQ(word.page, 1);
        expectInside(word, sheet.label(position), std::string(sheet.name) + " " + std::to_string(position) + ": " + word.text);
      }
    }
  }
}

TEST(TemplateSheetEndToEnd, ThePortCalibrationMovesEveryWordByItsOffset) {
  ASSERT_TRUE(templatesInstalled()) << "glabels-data is not installed";
  SheetRun run;
  const fs::path plain = fs::path(run.temp.path()) / "plain.pdf", moved = fs::path(run.temp.path()) / "moved.pdf";
  ASSERT_EQ(run.print("Avery 7664", 5, plain), 0) << run.errors();
  fs::remove(run.home / "catlabel.sheets");  // position 5 once more
  catlabel::testing::writeHostFile(run.home / "catlabel.conf", "lpt1-calibration = 1.5 -2.25\n");
  ASSERT_EQ(run.print("Avery 7664", 5, moved), 0) << run.errors();
  const std::vector<PdfWord> before = run.words(plain), after = run.words(moved);
  ASSERT_EQ(before.size(), after.size());
  ASSERT_FALSE(before.empty());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(after[i].xMin - before[i].xMin, 1.5 * mm, 0.2 * mm) << after[i].text;
    EXPECT_NEAR(after[i].yMin - before[i].yMin, -2.25 * mm, 0.2 * mm) << after[i].text;
  }
}

// The first label of a disk names it by its title; once the run has
// recorded the disk, its next label carries its number too. Either text,
// given to --find, lists that disk.
TEST(TemplateSheetEndToEnd, TheCodeOnALabelDecodesToTheDiskAndTheTextKeepsBesideIt) {
  ASSERT_TRUE(templatesInstalled()) << "glabels-data is not installed";
  SheetRun run;
  catlabel::testing::writeHostFile(run.home / "catlabel.conf", "label-code = QR\n");
  const std::string catalogue = (fs::path(run.temp.path()) / "catalogue.sqlite").string();
  const char* expected[] = {"catlabel:disk Games \xC3\xA0 Go", "catlabel:disk/1 Games \xC3\xA0 Go"};
  int index = 0;
  for (const char* sheet : {"Avery 7664", "Avery L7676"}) {
    const fs::path pdf = fs::path(run.temp.path()) / (std::string(sheet) + ".pdf");
    ASSERT_EQ(run.print(sheet, 2, pdf, "", "--title 'Games \xC3\xA0 Go' --catalogue '" + catalogue + "'"), 0)
        << run.errors();
    const std::string decoded = catlabel::testing::outputOf(
        run.temp.path(), "pdftoppm -r 300 -png '" + pdf.string() + "' page && zbarimg -q --raw -Sbinary page-1.png 2>/dev/null");
    // The title in UTF-8, as the command line gave it (the bytes as they are, not read as Latin-1).
    EXPECT_EQ(decoded, expected[index++]) << sheet;
    const TemplateSheet& geometry = std::string(sheet) == "Avery 7664" ? sheets[1] : sheets[3];
    for (const PdfWord& word : run.words(pdf)) expectInside(word, geometry.label(2), word.text);
    const std::string found = catlabel::testing::outputOf(
        run.temp.path(), std::string(CATLABEL_BINARY) + " --catalogue '" + catalogue + "' --find '" + decoded + "'");
    EXPECT_NE(found.find("1\tGames \xC3\xA0 Go\t\\FILE1.TXT"), std::string::npos) << found;
  }
}

TEST(TemplateSheetEndToEnd, ATemplateSheetIsRefusedOnARawPortAndAnUnknownOneByName) {
  ASSERT_TRUE(templatesInstalled()) << "glabels-data is not installed";
  SheetRun run;
  const fs::path raw = fs::path(run.temp.path()) / "LPT1.PRN";
  EXPECT_NE(run.print("Avery 7664", 1, raw, raw.string()), 0);
  EXPECT_NE(run.errors().find("is printed through a pdf: or cups: port"), std::string::npos) << run.errors();
  EXPECT_FALSE(fs::exists(raw));
  EXPECT_NE(run.print("Avery 99999", 1, raw), 0);
  EXPECT_NE(run.errors().find("no label sheet is named 'Avery 99999'"), std::string::npos) << run.errors();
  // The Avery sheets keep their own commands on a raw port.
  EXPECT_EQ(run.print("Avery 5196", 2, raw, raw.string()), 0) << run.errors();
  EXPECT_NE(catlabel::testing::readHostFile(raw).find("\x1B&a"), std::string::npos);
}

TEST(TemplateSheetEndToEnd, TheListAndTheSheetsComeFromTheFoldersOfCatlabelConf) {
  SheetRun run;
  const fs::path folder = fs::path(run.temp.path()) / "templates";
  catlabel::testing::writeHostFile(folder / "paper-sizes.xml",
                                   "<Glabels-paper-sizes><Paper-size id=\"A4\" width=\"210mm\" height=\"297mm\"/>"
                                   "</Glabels-paper-sizes>");
  catlabel::testing::writeHostFile(
      folder / "own-templates.xml",
      "<Glabels-templates><Template brand=\"Own\" part=\"D9\" size=\"A4\" _description=\"Big diskette labels\">"
      "<Label-rectangle width=\"90mm\" height=\"90mm\"><Layout nx=\"2\" ny=\"3\" x0=\"10mm\" y0=\"10mm\" "
      "dx=\"95mm\" dy=\"95mm\"/></Label-rectangle></Template>"
      "<Template brand=\"Own\" part=\"X1\" size=\"A4\" _description=\"Parcels\">"
      "<Label-rectangle width=\"90mm\" height=\"90mm\"><Layout nx=\"1\" ny=\"1\"/></Label-rectangle></Template>"
      "</Glabels-templates>");
  catlabel::testing::writeHostFile(run.home / "catlabel.conf", "sheet-templates = " + folder.string() + "\n");
  const std::string list = catlabel::testing::outputOf(
      run.temp.path(), std::string(CATLABEL_BINARY) + " --home '" + run.home.string() + "' --list-sheets DISKETTE");
  EXPECT_EQ(list, "Own D9  Big diskette labels: A4 (210 x 297 mm), 2 x 3 rectangle labels of 90 x 90 mm\n");
  const fs::path pdf = fs::path(run.temp.path()) / "own.pdf";
  ASSERT_EQ(run.print("own d9", 4, pdf), 0) << run.errors();
  for (const PdfWord& word : run.words(pdf))
    expectInside(word, {105 * mm / inch, 105 * mm / inch, 90 * mm / inch, 90 * mm / inch}, word.text);
  EXPECT_NE(run.print("Avery 7664", 1, pdf), 0);  // not in these folders
}

}  // namespace
}  // namespace catlabel::e2e
