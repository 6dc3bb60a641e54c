#include "output/label_code.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "output/qr_library.h"
#include "platform/io/cp437.h"
#include "platform/io/utf8.h"

namespace catlabel {

namespace {

constexpr double maxCodeSide = 25 * 72 / 25.4;
constexpr double codeGap = 4.5;  // points between the code and the text, and at the label's edge
constexpr int quietModules = 2;

std::string decipoints(double points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", points * 10);
  return text;
}

}  // namespace

std::vector<std::vector<bool>> qrModules(std::string_view text) {
  const QrLibrary& qr = qrLibrary();
  const std::unique_ptr<QRcode, decltype(qr.free)> code(
      qr.encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0,
                    QR_ECLEVEL_M),
      qr.free);
  std::vector<std::vector<bool>> modules;
  if (!code) return modules;
  const auto width = static_cast<std::size_t>(code->width);
  for (std::size_t row = 0; row < width; ++row) {
    std::vector<bool>& line = modules.emplace_back(width);
    for (std::size_t column = 0; column < width; ++column) line[column] = (code->data[row * width + column] & 1) != 0;
  }
  return modules;
}

CodePlace codePlace(const LabelRectangle& area) {
  const double side = std::max(0.0, std::min({maxCodeSide, area.height - 2 * codeGap, area.width * 0.4}));
  const LabelRectangle code{area.x + area.width - codeGap - side, area.y + codeGap, side, side};
  const LabelRectangle text{area.x, area.y, std::max(0.0, area.width - side - 2 * codeGap), area.height};
  return {code, text};
}

std::vector<std::string> qrFillCommands(const std::vector<std::vector<bool>>& modules, const LabelRectangle& square) {
  if (modules.empty() || square.width <= 0) return {};
  const double module = square.width / static_cast<double>(modules.size() + 2 * quietModules);
  constexpr double logicalPageLeft = 18;
  std::vector<std::string> commands = {"\x1B&f0S"};
  for (std::size_t row = 0; row < modules.size(); ++row) {
    const std::vector<bool>& line = modules[row];
    for (std::size_t start = 0; start < line.size();) {
      if (!line[start]) {
        ++start;
        continue;
      }
      std::size_t end = start;
      while (end < line.size() && line[end]) ++end;
      const double x = square.x - logicalPageLeft + static_cast<double>(start + quietModules) * module;
      const double y = square.y + static_cast<double>(row + quietModules) * module;
      commands.push_back("\x1B&a" + decipoints(x) + "h" + decipoints(y) + "V\x1B*c" +
                  decipoints(static_cast<double>(end - start) * module) + "h" + decipoints(module) + "v0P");
      start = end;
    }
  }
  commands.push_back("\x1B&f1S");
  return commands;
}

}  // namespace catlabel
