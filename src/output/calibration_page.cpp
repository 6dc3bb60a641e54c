#include "output/calibration_page.h"

#include <cmath>
#include <cstdio>

#include "core/sheet_template.h"

namespace catlabel {

namespace {

constexpr double millimetre = 72 / 25.4;
constexpr double logicalPageLeft = 18;  // the PCL page's columns start a quarter inch in
constexpr double thinRule = 0.25, boldRule = 0.6, outlineRule = 1.0;  // points

std::string decipoints(double points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", points * 10);
  return text;
}

// A black rectangle from (x, y) on the sheet; the parts left of the logical page are cut.
std::string fill(double x, double y, double width, double height) {
  double left = x - logicalPageLeft;
  if (left < 0) {
    width += left;
    left = 0;
  }
  if (width <= 0 || height <= 0) return {};
  return "\x1B&a" + decipoints(left) + "h" + decipoints(y) + "V\x1B*c" + decipoints(width) + "h" +
         decipoints(height) + "v0P";
}

std::string text(double x, double baseline, const std::string& words) {
  return "\x1B&a" + decipoints(std::max(0.0, x - logicalPageLeft)) + "h" + decipoints(baseline) + "V" + words;
}

void addGrid(const LabelTemplate& sheet, std::vector<std::string>& commands) {
  for (int step = 0; step * 5 * millimetre <= sheet.pageWidth; ++step) {
    const double x = step * 5 * millimetre, rule = step % 2 == 0 ? boldRule : thinRule;
    commands.push_back(fill(x - rule / 2, 0, rule, sheet.pageHeight));
    if (step % 2 == 0 && step > 0) commands.push_back(text(x + 1, 8, std::to_string(step * 5)));
  }
  for (int step = 0; step * 5 * millimetre <= sheet.pageHeight; ++step) {
    const double y = step * 5 * millimetre, rule = step % 2 == 0 ? boldRule : thinRule;
    commands.push_back(fill(0, y - rule / 2, sheet.pageWidth, rule));
    if (step % 2 == 0 && step > 0) commands.push_back(text(logicalPageLeft + 1, y - 1.5, std::to_string(step * 5)));
  }
}

void addOutlines(const LabelTemplate& sheet, std::vector<std::string>& commands) {
  for (const LabelRectangle& label : sheetPositions(sheet)) {
    commands.push_back(fill(label.x, label.y, label.width, outlineRule));
    commands.push_back(fill(label.x, label.y + label.height - outlineRule, label.width, outlineRule));
    commands.push_back(fill(label.x, label.y, outlineRule, label.height));
    commands.push_back(fill(label.x + label.width - outlineRule, label.y, outlineRule, label.height));
  }
}

}  // namespace

std::vector<std::string> calibrationPageCommands(const LabelTemplate& sheet, int paperCode) {
  // The page size, no perforation skip, top margin 0, 6-point numbers.
  std::vector<std::string> commands = {"\x1B&l" + std::to_string(paperCode) + "a0l0E\x1B(10U\x1B(s0p20h6V"};
  addGrid(sheet, commands);
  addOutlines(sheet, commands);
  commands.push_back(text(logicalPageLeft + 30, 0.5 * sheet.pageHeight, printableAscii(sheetName(sheet)) +
                                                                           ": grid in mm from the page's top left"));
  std::erase(commands, std::string());
  commands.push_back("\f");
  return commands;
}

}  // namespace catlabel
