#include "screen/credits_box.h"

#include <array>
#include <string>

#include "base/program_identity.h"
#include "core/program_state.h"
#include "screen/placed_text.h"

namespace catlabel {

namespace {

constexpr int top = 6, left = 17, bottom = 12, right = 63;
constexpr int width = right - left + 1;

const std::array<std::string_view, 3> creditsLines = {
    programName,
    "Disk catalogues and labels",
    "made for the diskettes they describe",
};

void drawFrame(Console& console, int attribute) {
  const std::string horizontal(width - 2, '\xCD');
  writeAt(console, top, left, "\xD5" + horizontal + "\xB8", attribute);
  writeAt(console, bottom, left, "\xD4" + horizontal + "\xBE", attribute);
  for (int row = top + 1; row < bottom; ++row) {
    writeAt(console, row, left, "\xB3", attribute);
    writeAt(console, row, right, "\xB3", attribute);
  }
}

}  // namespace

void showCreditsBox(Console& console) {
  const CursorState cursor = console.cursor();
  const SavedRect saved = console.saveRect(top, left, bottom, right);
  const int attribute = Console::makeAttribute(colour::yellow, colour::black);
  console.clearRect(top, left, bottom, right, attribute);
  drawFrame(console, attribute);
  for (std::size_t i = 0; i < creditsLines.size(); ++i) {
    const std::string_view line = creditsLines[i];
    writeAt(console, top + 1 + static_cast<int>(i), left + (width - static_cast<int>(line.size())) / 2, line,
            attribute);
  }
  writeAt(console, 11, 29, "VERSION " + std::string(catlabelVersionText), attribute);
  console.locate(std::nullopt, std::nullopt, false);
  console.waitKey();
  console.restoreRect(saved);
  console.locate(cursor.row, cursor.column, cursor.visible, cursor.firstLine, cursor.lastLine);
}

}  // namespace catlabel
