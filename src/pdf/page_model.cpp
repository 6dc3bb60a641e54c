#include "pdf/page_model.h"

namespace catlabel::pdf {

namespace {

constexpr double portraitOffset = 0.25 * pointsPerInch;
constexpr double landscapeOffset = 0.2 * pointsPerInch;

bool isLandscape(Orientation orientation) {
  return orientation == Orientation::landscape || orientation == Orientation::reverseLandscape;
}

}  // namespace

double logicalWidth(Orientation orientation) {
  return isLandscape(orientation) ? sheetHeight - 2 * landscapeOffset : sheetWidth - 2 * portraitOffset;
}

double logicalLength(Orientation orientation) { return isLandscape(orientation) ? sheetWidth : sheetHeight; }

PageTransform sheetTransform(Orientation orientation) {
  switch (orientation) {
    case Orientation::portrait: return {1, 0, 0, 1, portraitOffset, 0};
    // The text runs up the sheet, its top along the sheet's left edge.
    case Orientation::landscape: return {0, -1, 1, 0, 0, sheetHeight - landscapeOffset};
    case Orientation::reversePortrait: return {-1, 0, 0, -1, sheetWidth - portraitOffset, sheetHeight};
    case Orientation::reverseLandscape: return {0, 1, -1, 0, sheetWidth, landscapeOffset};
  }
  return {1, 0, 0, 1, portraitOffset, 0};
}

}  // namespace catlabel::pdf
