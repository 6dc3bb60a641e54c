// The calibration page, rendered as a LaserJet would: one sheet of the
// template's size, a rule every 5 mm across and down, and each label's four
// edges where the template puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/sheet_template.h"
#include "output/calibration_page.h"
#include "pdf/pdf_capture.h"

namespace catlabel::testing {
namespace {

constexpr double mm = 72 / 25.4;
constexpr double logicalPageLeft = 18;

// Whether a fill of the page starts at (x, y) on the sheet, within a tenth of a point.
bool fillAt(const pdf::Page& page, double x, double y) {
  for (const pdf::FilledRect& fill : page.fills)
    if (std::fabs(fill.left + logicalPageLeft - x) < 0.1 && std::fabs(fill.top - y) < 0.1) return true;
  return false;
}

TEST(CalibrationPage, RulesEveryFiveMillimetresAndEachLabelsOutlineOnOneA4Sheet) {
  LabelTemplate sheet;
  sheet.brand = "Maker";
  sheet.part = "D1";
  sheet.pageWidth = 210 * mm;
  sheet.pageHeight = 297 * mm;
  sheet.labelWidth = 70 * mm;
  sheet.labelHeight = 71.9 * mm;
  sheet.layouts = {{2, 4, 17 * mm, 5 * mm, 104.5 * mm, 72 * mm}};
  std::string stream;
  for (const std::string& command : calibrationPageCommands(sheet, 26)) stream += command + "\x1B&a0h0V\r\n";
  const pdf::testing::CapturedRender render = pdf::testing::capture(pdf::StreamKind::pcl, stream);
  ASSERT_EQ(render.pages.size(), 1u);
  const pdf::Page& page = render.pages[0];
  EXPECT_NEAR(page.paper.height, 297 * mm, 1e-6);
  for (int step = 1; step * 5 < 297; ++step) {
    const double rule = step % 2 == 0 ? 0.6 : 0.25;
    EXPECT_TRUE(fillAt(page, logicalPageLeft, step * 5 * mm - rule / 2)) << "across at " << step * 5 << " mm";
  }
  for (int step = 4; step * 5 * mm < 210 * mm - logicalPageLeft; ++step) {  // as far as the printer reaches
    const double rule = step % 2 == 0 ? 0.6 : 0.25;
    EXPECT_TRUE(fillAt(page, step * 5 * mm - rule / 2, 0)) << "down at " << step * 5 << " mm";
  }
  for (const LabelRectangle& label : sheetPositions(sheet)) {
    EXPECT_TRUE(fillAt(page, label.x, label.y)) << label.x << "," << label.y;
    EXPECT_TRUE(fillAt(page, label.x, label.y + label.height - 1)) << label.x << "," << label.y;
    EXPECT_TRUE(fillAt(page, label.x + label.width - 1, label.y)) << label.x << "," << label.y;
  }
  EXPECT_NE(render.text().find("MakerD1:gridinmm"), std::string::npos) << render.text();  // spaces print nothing
  EXPECT_NE(render.text().find("290"), std::string::npos);  // the last number down the side
}

}  // namespace
}  // namespace catlabel::testing
