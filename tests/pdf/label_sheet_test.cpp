// Labels printed by the label placer's position commands land on their labels
// of the Avery sheets' published geometry, all on one sheet.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "pdf/avery_geometry.h"
#include "pdf/pdf_capture.h"
#include "pdf/printer_streams.h"
#include "pdf/sheet_guide.h"

namespace catlabel::pdf::testing {
namespace {

struct SheetCase {
  const char* name;
  std::string setup;
  std::vector<int> margins;  // labelMargins of the format row, by label column
  std::vector<int> rows;     // the sheet rows at the setup's line spacing
  Rect (*label)(int);
  std::vector<int> positions;
  int listWidth;  // a line this wide must fit the label too; 0: the format is too wide
};

void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

// The position command of the label placer, then a label: its title from
// column 10, and a line that ends at the format's list width.
std::string labelRun(const SheetCase& c, int position) {
  const int across = static_cast<int>(c.margins.size());
  const int column = (position - 1) % across, row = (position - 1) / across;
  std::string stream = c.setup + std::to_string(c.margins[column]) + "l" + std::to_string(c.rows[row]) + "R" + lineEnd;
  stream += std::string(9, ' ') + "LABEL-" + std::to_string(position) + lineEnd;
  const std::string end = "END-" + std::to_string(position);
  if (c.listWidth > 0) stream += std::string(c.listWidth - end.size(), ' ') + end + lineEnd;
  return stream;
}

template <std::size_t n>
std::vector<int> rows(const std::array<int, n>& table) {
  return {table.begin(), table.end()};
}

class LabelSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(LabelSheet, EveryPositionLandsOnItsLabelOfOneSheet) {
  const SheetCase& c = GetParam();
  std::string stream;
  for (const int position : c.positions) stream += labelRun(c, position);
  stream += laserReset + lineEnd;  // the full sheet is ejected

  const ProgramRun run = runCatlabelPdf({"--pcl"}, stream);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(pdfPageCount(run.pdf), 1);
  const std::vector<PdfWord> words = pdfWords(run.pdf);
  for (const int position : c.positions) {
    const std::string n = std::to_string(position);
    expectInside(findWord(words, "LABEL-" + n), c.label(position), std::string(c.name) + ", first character at " + n);
    if (c.listWidth > 0) expectInside(findWord(words, "END-" + n), c.label(position), std::string(c.name) + ", line end at " + n);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Avery, LabelSheet,
    ::testing::Values(
        SheetCase{"5196, 3½ Comp Label", laserSmallSetup, {0, 45, 91}, rows(sheetRows5196), avery5196, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 42},
        SheetCase{"5196, 3½ 3 Across Lab", laserSmallSetup, {0, 46, 92}, rows(sheetRows5196), avery5196, {5, 1, 9}, 40},
        SheetCase{"5197, 5¼ 2 & Size Lab", laserSmallSetup, {11, 80}, rows(sheetRows5197At8), avery5197,
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 42},
        SheetCase{"5197, 5¼ 4 Across Lab", laserSmallSetup, {5, 74}, rows(sheetRows5197At8), avery5197, {1, 4, 12}, 56},
        SheetCase{"5197 at pitch 10, 5¼ Norm Label", laserLargeSetup, {0, 0}, rows(sheetRows5197At6), avery5197,
                  {1, 3, 5, 7, 9, 11}, 0}),
    [](const ::testing::TestParamInfo<SheetCase>& testCase) { return "Case" + std::to_string(testCase.index); });

TEST(SheetGuide, OutlinesThePublishedLabelsInPositionOrder) {
  const struct {
    SheetGuide guide;
    int positions;
    Rect (*label)(int);
  } sheets[] = {{SheetGuide::avery5196, 9, avery5196}, {SheetGuide::avery5197, 12, avery5197}};
  for (const auto& sheet : sheets) {
    const std::vector<GuideOutline> outlines = sheetGuideOutlines(sheet.guide);
    ASSERT_EQ(outlines.size(), static_cast<std::size_t>(sheet.positions));
    for (int p = 1; p <= sheet.positions; ++p) {
      const Rect label = sheet.label(p);
      EXPECT_NEAR(outlines[p - 1].x, label.x * inch, 1e-9) << p;
      EXPECT_NEAR(outlines[p - 1].y, label.y * inch, 1e-9) << p;
      EXPECT_NEAR(outlines[p - 1].width, label.width * inch, 1e-9) << p;
      EXPECT_NEAR(outlines[p - 1].height, label.height * inch, 1e-9) << p;
    }
  }
}

}  // namespace
}  // namespace catlabel::pdf::testing
