#include "output/label_commands.h"

#include <algorithm>
#include <cmath>

#include "core/label_sheet.h"
#include "output/printer_commands.h"

namespace catlabel {

namespace {

std::string cursorAt(int margin, int row) { return std::to_string(margin) + "l" + std::to_string(row) + "R"; }

int marginOf(const LabelPlacement& placement, int column) {
  return placement.labelMargins[static_cast<std::size_t>(column)];
}

}  // namespace

std::string labelPositionCommand(const LabelPlacement& placement, int sheetSize, int position, bool compression) {
  if (sheetSize == sheet5196Positions) {
    const int column = (position - 1) % 3 + 1;
    const int row = (position + 2) / 3;
    return std::string(laserSmallSetup) + cursorAt(marginOf(placement, column), sheetRows5196[row - 1]);
  }
  const int column = (position - 1) % 2 + 1;
  const std::size_t row = static_cast<std::size_t>((position + 1) / 2 - 1);
  if (!compression) return std::string(laserLargeSetup) + cursorAt(marginOf(placement, column), sheetRows5197At6Lpi[row]);
  return std::string(laserSmallSetup) + cursorAt(marginOf(placement, column), sheetRows5197At8Lpi[row]);
}

std::string templatePositionCommand(const LabelRectangle& label, int paperCode, bool smallPitch) {
  // The logical page starts a quarter inch in; the pitch's columns count from there.
  constexpr double logicalPageLeft = 18;
  const double columnWidth = 72.0 / (smallPitch ? 16.66 : 10.0);
  const double lineHeight = 72.0 / (smallPitch ? 8 : 6);
  const double left = std::max(0.0, label.x + templateLabelInset - logicalPageLeft);
  const long margin = std::lround(std::ceil(left / columnWidth - 1e-9));
  const long baseline = std::lround(std::ceil((label.y + templateLabelInset + 0.75 * lineHeight) * 10));
  return "\x1B&l" + std::to_string(paperCode) + "A" + std::string(smallPitch ? laserSmallSetup : laserLargeSetup) +
         std::to_string(margin) + "l" + std::to_string(baseline) + "V";
}

// The set-up up to ESC "&l" (or ESC "&l0" for a compressed 5¼-inch format),
// then the orientation, top margin and lines per inch.
std::string sleeveSetupCommand(SizedFor sizedFor, bool compressed, int sleeveMargin) {
  std::string command(printerResetText);
  if (sizedFor == SizedFor::disk3Half)
    command += std::string(laserSmallSetup.substr(0, 26)) + "2o44e8D";
  else if (!compressed)
    command += std::string(laserLargeSetup.substr(0, 27)) + "2o44e6D";
  else
    command += std::string(laserSmallSetup.substr(0, 27)) + "2o44e8D";
  return command + "\x1B&a" + std::to_string(sleeveMargin) + "l0R";
}

}  // namespace catlabel
