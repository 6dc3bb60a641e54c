#include "pdf/sheet_guide.h"

#include "pdf/page_model.h"

namespace catlabel::pdf {

namespace {

struct LabelGrid {
  int across, down;
  double firstX, firstY, width, height, stepX, stepY;  // inches
};

constexpr LabelGrid avery5196{3, 3, 0.125, 0.5, 2.75, 2.75, 2.75, 3.0};
constexpr LabelGrid avery5197{2, 6, 0.1875, 1.0, 4.0, 1.5, 4.125, 1.5};
constexpr double labelCornerRadius = 0.0625;
constexpr double sleeveSheetLength = 5.5;

// Labels in position order: along the first row, then the next row.
std::vector<GuideOutline> labels(const LabelGrid& grid) {
  std::vector<GuideOutline> outlines;
  for (int row = 0; row < grid.down; ++row)
    for (int column = 0; column < grid.across; ++column)
      outlines.push_back({(grid.firstX + column * grid.stepX) * pointsPerInch,
                          (grid.firstY + row * grid.stepY) * pointsPerInch, grid.width * pointsPerInch,
                          grid.height * pointsPerInch, labelCornerRadius * pointsPerInch});
  return outlines;
}

}  // namespace

std::vector<GuideOutline> sheetGuideOutlines(SheetGuide guide) {
  switch (guide) {
    case SheetGuide::none: return {};
    case SheetGuide::avery5196: return labels(avery5196);
    case SheetGuide::avery5197: return labels(avery5197);
    case SheetGuide::sleeve: return {{0, 0, sheetWidth, sleeveSheetLength * pointsPerInch, 0}};
  }
  return {};
}

std::optional<SheetGuide> sheetGuideNamed(std::string_view name) {
  if (name == "5196") return SheetGuide::avery5196;
  if (name == "5197") return SheetGuide::avery5197;
  if (name == "sleeve") return SheetGuide::sleeve;
  return std::nullopt;
}

}  // namespace catlabel::pdf
