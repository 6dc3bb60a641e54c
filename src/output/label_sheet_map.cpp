#include "output/label_sheet_map.h"

#include <string>

#include "core/number_format.h"
#include "screen/placed_text.h"

namespace catlabel {

namespace {

// 5196: 3 across and 3 down, cells of 9 by 5; 5197: 2 across and 6 down,
// cells of 14 by 2. The number stands in the cell at its offsets.
struct SheetLayout {
  int positions, across, cellWidth, cellHeight, numberRow, numberColumn;
  std::string_view heading;
};
constexpr SheetLayout layout5196{sheet5196Positions, 3, 9, 5, 2, 3, sheet5196Heading};
constexpr SheetLayout layout5197{sheet5197Positions, 2, 14, 2, 0, 5, sheet5197Heading};

constexpr int headingRow = 3, headingColumn = 42;
constexpr int mapTop = 5, mapLeft = 39;

int mapAttribute() { return Console::makeAttribute(colour::white, colour::blue); }

// A line across the map: its left end, each cell's fill with the joins
// between them, its right end (box characters of code page 437).
std::string mapLine(const SheetLayout& layout, char left, char fill, char join, char right) {
  std::string line(1, left);
  for (int cell = 1; cell <= layout.across; ++cell) {
    line.append(static_cast<std::size_t>(layout.cellWidth), fill);
    line += cell < layout.across ? join : right;
  }
  return line;
}

void put(Console& console, int row, int column, std::string_view text) {
  writeAt(console, row, column, text, mapAttribute());
}

void drawGrid(Console& console, const SheetLayout& layout) {
  const int labelRows = layout.positions / layout.across;
  put(console, mapTop, mapLeft, mapLine(layout, '\xDA', '\xC4', '\xC2', '\xBF'));
  for (int labelRow = 1; labelRow <= labelRows; ++labelRow) {
    const int firstRow = mapTop + (labelRow - 1) * (layout.cellHeight + 1) + 1;
    for (int row = firstRow; row < firstRow + layout.cellHeight; ++row)
      put(console, row, mapLeft, mapLine(layout, '\xB3', ' ', '\xB3', '\xB3'));
    const int lineBelow = firstRow + layout.cellHeight;
    if (labelRow < labelRows)
      put(console, lineBelow, mapLeft, mapLine(layout, '\xC3', '\xC4', '\xC5', '\xB4'));
    else
      put(console, lineBelow, mapLeft, mapLine(layout, '\xC0', '\xC4', '\xC1', '\xD9'));
  }
}

void drawPosition(Console& console, const SheetLayout& layout, const LabelSheet& sheet, int position) {
  const int labelRow = (position - 1) / layout.across + 1;
  const int labelColumn = (position - 1) % layout.across + 1;
  const int top = mapTop + (labelRow - 1) * (layout.cellHeight + 1) + 1;
  const int left = mapLeft + (labelColumn - 1) * (layout.cellWidth + 1) + 1;
  if (sheet.usedPositions[static_cast<std::size_t>(position)])
    console.fillRect(top, left, top + layout.cellHeight - 1, left + layout.cellWidth - 1, mapAttribute(), usedShade);
  put(console, top + layout.numberRow, left + layout.numberColumn, numberStyle(position));
}

}  // namespace

void drawSheetMap(Console& console, const LabelSheet& sheet) {
  const SheetLayout& layout = sheet.sheetSize == sheet5196Positions ? layout5196 : layout5197;
  put(console, headingRow, headingColumn, layout.heading);
  drawGrid(console, layout);
  for (int position = 1; position <= layout.positions; ++position) drawPosition(console, layout, sheet, position);
}

}  // namespace catlabel
