#include "pdf/page_model.h"

#include "base/paper_sizes.h"

namespace catlabel::pdf {

namespace {

constexpr double portraitOffset = 0.25 * pointsPerInch;
constexpr double landscapeOffset = 0.2 * pointsPerInch;

bool isLandscape(Orientation orientation) {
  return orientation == Orientation::landscape || orientation == Orientation::reverseLandscape;
}

}  // namespace

std::optional<PaperSize> pclPaperSize(int code) {
  const std::optional<PclPaper> paper = pclPaperByCode(code);
  if (!paper) return std::nullopt;
  return PaperSize{paper->width, paper->height};
}

double logicalWidth(Orientation orientation, const PaperSize& paper) {
  return isLandscape(orientation) ? paper.height - 2 * landscapeOffset : paper.width - 2 * portraitOffset;
}

double logicalLength(Orientation orientation, const PaperSize& paper) {
  return isLandscape(orientation) ? paper.width : paper.height;
}

PageTransform sheetTransform(Orientation orientation, const PaperSize& paper) {
  const double width = paper.width, height = paper.height;
  switch (orientation) {
    case Orientation::portrait: return {1, 0, 0, 1, portraitOffset, 0};
    // The text runs up the sheet, its top along the sheet's left edge.
    case Orientation::landscape: return {0, -1, 1, 0, 0, height - landscapeOffset};
    case Orientation::reversePortrait: return {-1, 0, 0, -1, width - portraitOffset, height};
    case Orientation::reverseLandscape: return {0, 1, -1, 0, width, landscapeOffset};
  }
  return {1, 0, 0, 1, portraitOffset, 0};
}

}  // namespace catlabel::pdf
