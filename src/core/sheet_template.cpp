#include "core/sheet_template.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace catlabel {

namespace {

constexpr double millimetresPerPoint = 25.4 / 72.0;

std::string folded(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::string millimetres(double points) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", std::round(points * millimetresPerPoint * 10) / 10);
  return text;
}

std::string_view shapeWord(LabelShape shape) {
  switch (shape) {
    case LabelShape::rectangle: return "rectangle";
    case LabelShape::round: return "round";
    case LabelShape::ellipse: return "oval";
    case LabelShape::cd: return "CD";
  }
  return "rectangle";
}

}  // namespace

std::string sheetName(const LabelTemplate& sheet) {
  return sheet.brand.empty() ? sheet.part : sheet.brand + " " + sheet.part;
}

std::string printableAscii(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
    } else {
      shown += '?';
      // One mark for a whole UTF-8 sequence.
      while (byte >= 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
    }
  }
  return shown;
}

std::vector<LabelRectangle> sheetPositions(const LabelTemplate& sheet) {
  std::vector<LabelRectangle> positions;
  for (const LabelGridLayout& layout : sheet.layouts)
    for (int row = 0; row < layout.down; ++row)
      for (int column = 0; column < layout.across; ++column)
        positions.push_back({layout.x0 + column * layout.dx, layout.y0 + row * layout.dy, sheet.labelWidth,
                             sheet.labelHeight});
  return positions;
}

int positionCount(const LabelTemplate& sheet) {
  int count = 0;
  for (const LabelGridLayout& layout : sheet.layouts) count += layout.across * layout.down;
  return count;
}

LabelRectangle printableArea(const LabelTemplate& sheet, const LabelRectangle& position) {
  const double centreX = position.x + position.width / 2, centreY = position.y + position.height / 2;
  switch (sheet.shape) {
    case LabelShape::rectangle: return position;
    case LabelShape::round:
    case LabelShape::ellipse: {
      const double width = position.width / std::sqrt(2.0), height = position.height / std::sqrt(2.0);
      return {centreX - width / 2, centreY - height / 2, width, height};
    }
    case LabelShape::cd: {
      // From three quarters of the radius above the centre, where the disc is
      // 1.32 radii wide, down to the hole.
      const double radius = std::min(position.width, position.height) / 2;
      const double top = centreY - 0.75 * radius;
      const double halfWidth = radius * std::sqrt(1 - 0.75 * 0.75);
      return {centreX - halfWidth, top, 2 * halfWidth, std::max(0.0, centreY - sheet.holeRadius - top)};
    }
  }
  return position;
}

const LabelTemplate* findSheet(const std::vector<LabelTemplate>& sheets, std::string_view name) {
  const std::string wanted = folded(name);
  for (const LabelTemplate& sheet : sheets)
    if (folded(sheetName(sheet)) == wanted) return &sheet;
  for (const LabelTemplate& sheet : sheets)
    if (folded(sheet.part) == wanted) return &sheet;
  return nullptr;
}

bool sheetMatches(const LabelTemplate& sheet, std::string_view pattern) {
  const std::string wanted = folded(pattern);
  return folded(sheetName(sheet)).find(wanted) != std::string::npos ||
         folded(sheet.description).find(wanted) != std::string::npos;
}

std::string sheetSummary(const LabelTemplate& sheet) {
  std::string grids;
  for (const LabelGridLayout& layout : sheet.layouts) {
    if (!grids.empty()) grids += " + ";
    grids += std::to_string(layout.across) + " x " + std::to_string(layout.down);
  }
  return sheet.paper + " (" + millimetres(sheet.pageWidth) + " x " + millimetres(sheet.pageHeight) + " mm), " +
         grids + " " + std::string(shapeWord(sheet.shape)) + " labels of " + millimetres(sheet.labelWidth) +
         " x " + millimetres(sheet.labelHeight) + " mm";
}

}  // namespace catlabel
