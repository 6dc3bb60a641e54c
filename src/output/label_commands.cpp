#include "output/label_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

namespace {

struct LabelType {
  double pitch, pointSize, lineHeight;  // characters per inch, points, points a line
};

std::string decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The pitch's column quantizes the left margin: up to a column more is kept free.
LabelType fittedType(const LabelRectangle& area, bool smallPitch, int lines, int columns) {
  const LabelType avery = smallPitch ? LabelType{16.66, 8.5, 72.0 / 8} : LabelType{10, 12, 72.0 / 6};
  const double width = area.width - 2 * templateLabelInset, height = area.height - 2 * templateLabelInset;
  LabelType type = avery;
  if (columns > 0 && width > 0) type.pitch = std::max(avery.pitch, (columns + 1) * 72.0 / width);
  if (lines > 0 && height > 0) type.lineHeight = std::min(avery.lineHeight, height / lines);
  type.pointSize = avery.pointSize * std::min(avery.pitch / type.pitch, type.lineHeight / avery.lineHeight);
  return type;
}

// PC-8, fixed spacing, the pitch and the point size, portrait, top margin 0,
// the line spacing in 48ths of an inch, and the start of a cursor position.
std::string fittedSetup(const LabelType& type) {
  return "\x1B(10U\x1B(s0P\x1B(s" + decimal(type.pitch) + "h" + decimal(type.pointSize) + "V\x1B&l0O\x1B&l0E\x1B&l" +
         decimal(type.lineHeight * 48 / 72) + "C\x1B&a";
}

}  // namespace

std::string templatePositionCommand(const LabelRectangle& area, int paperCode, bool smallPitch, int lines,
                                    int columns) {
  // The logical page starts a quarter inch in; the pitch's columns count from there.
  constexpr double logicalPageLeft = 18;
  const LabelType type = fittedType(area, smallPitch, lines, columns);
  const LabelType avery = fittedType({}, smallPitch, 0, 0);
  const bool averyType = type.pitch == avery.pitch && type.lineHeight == avery.lineHeight;
  const std::string setup =
      averyType ? std::string(smallPitch ? laserSmallSetup : laserLargeSetup) : fittedSetup(type);
  const double columnWidth = 72.0 / type.pitch;
  const double left = std::max(0.0, area.x + templateLabelInset - logicalPageLeft);
  const long margin = std::lround(std::ceil(left / columnWidth - 1e-9));
  // The line end after the command takes the label to its first line.
  const long baseline =
      std::lround(std::ceil((area.y + templateLabelInset + 0.75 * type.lineHeight - type.lineHeight) * 10));
  // No perforation skip: a label of the last row runs to the foot of the page.
  return "\x1B&l" + std::to_string(paperCode) + "a0L" + setup + std::to_string(margin) + "l" +
         std::to_string(baseline) + "V";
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
