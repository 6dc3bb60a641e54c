#pragma once
// The outlines of the special media, drawn in light grey on every page so
// that a test print on plain paper can be held against the real sheet.
//
// Published geometry on letter paper, in inches from the sheet's top left:
// - Avery 5196, 3½-inch diskette labels: 3 x 3 labels of 2¾ x 2¾, the first
//   at (0.125, 0.5), 2.75 apart across and 3.0 apart down.
// - Avery 5197, diskette labels: 2 x 6 labels of 4 x 1½, the first at
//   (0.1875, 1.0), 4.125 apart across and 1.5 apart down.
// - Sleeve: the 8½ x 5½ sheet in its sleeve, fed bottom edge first, so it
//   covers the first 5½ inches of the page.
#include <optional>
#include <string_view>
#include <vector>

namespace catlabel::pdf {

enum class SheetGuide { none, avery5196, avery5197, sleeve };

struct GuideOutline {
  double x, y, width, height;  // points on the sheet
  double cornerRadius;
};

std::vector<GuideOutline> sheetGuideOutlines(SheetGuide guide);

// "5196", "5197" or "sleeve".
std::optional<SheetGuide> sheetGuideNamed(std::string_view name);

}  // namespace catlabel::pdf
