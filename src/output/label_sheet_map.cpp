#include "output/label_sheet_map.h"

#include <algorithm>
#include <string>

#include "core/number_format.h"
#include "core/sheet_template.h"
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

void drawGrid(Console& console, const SheetLayout& layout, int top = mapTop) {
  const int labelRows = (layout.positions + layout.across - 1) / layout.across;
  put(console, top, mapLeft, mapLine(layout, '\xDA', '\xC4', '\xC2', '\xBF'));
  for (int labelRow = 1; labelRow <= labelRows; ++labelRow) {
    const int firstRow = top + (labelRow - 1) * (layout.cellHeight + 1) + 1;
    for (int row = firstRow; row < firstRow + layout.cellHeight; ++row)
      put(console, row, mapLeft, mapLine(layout, '\xB3', ' ', '\xB3', '\xB3'));
    const int lineBelow = firstRow + layout.cellHeight;
    if (labelRow < labelRows)
      put(console, lineBelow, mapLeft, mapLine(layout, '\xC3', '\xC4', '\xC5', '\xB4'));
    else
      put(console, lineBelow, mapLeft, mapLine(layout, '\xC0', '\xC4', '\xC1', '\xD9'));
  }
}

void drawPosition(Console& console, const SheetLayout& layout, const LabelSheet& sheet, int position,
                  int mapRow = mapTop) {
  const int labelRow = (position - 1) / layout.across + 1;
  const int labelColumn = (position - 1) % layout.across + 1;
  const int top = mapRow + (labelRow - 1) * (layout.cellHeight + 1) + 1;
  const int left = mapLeft + (labelColumn - 1) * (layout.cellWidth + 1) + 1;
  if (sheet.usedPositions[static_cast<std::size_t>(position)])
    console.fillRect(top, left, top + layout.cellHeight - 1, left + layout.cellWidth - 1, mapAttribute(), usedShade);
  put(console, top + layout.numberRow, left + layout.numberColumn, numberStyle(position));
}

constexpr int templateHeadingRow = 3, templateMapTop = 4, mapRight = 79, mapBottom = 24;
constexpr int numbersPerLine = 10, numberCellWidth = 4;
constexpr std::size_t headingRoom = static_cast<std::size_t>(mapRight - mapLeft + 1);

// The grid of the template's first layout, its cells as large as the room allows; nothing when
// the cells would be smaller than a number.
std::optional<SheetLayout> templateLayout(const LabelSheet& sheet, const LabelTemplate& sheetTemplate) {
  const int across = sheetTemplate.layouts.empty() ? 1 : sheetTemplate.layouts.front().across;
  const int rows = (sheet.sheetSize + across - 1) / across;
  const int cellWidth = (mapRight - mapLeft) / across - 1;
  const int cellHeight = (mapBottom - templateMapTop) / std::max(rows, 1) - 1;
  if (cellWidth < 3 || cellHeight < 1) return std::nullopt;
  return SheetLayout{sheet.sheetSize, across, cellWidth, cellHeight, (cellHeight - 1) / 2, (cellWidth - 2) / 2, {}};
}

// A cell of four: the number to the right of three, shaded around it when used,
// so that even 100 shows its shade.
void drawNumbers(Console& console, const LabelSheet& sheet) {
  for (int position = 1; position <= sheet.sheetSize; ++position) {
    const int row = templateMapTop + (position - 1) / numbersPerLine;
    const int column = mapLeft + ((position - 1) % numbersPerLine) * numberCellWidth;
    const char pad = sheet.usedPositions[static_cast<std::size_t>(position)] ? usedShade : ' ';
    const std::string digits = std::to_string(position);
    std::string cell(static_cast<std::size_t>(numberCellWidth - 1) - digits.size(), pad);
    put(console, row, column, cell + digits + pad);
  }
}

}  // namespace

void drawTemplateSheetMap(Console& console, const LabelSheet& sheet, const LabelTemplate& sheetTemplate) {
  console.fillRect(templateHeadingRow, mapLeft, mapBottom, mapRight, mapAttribute(), ' ');
  put(console, templateHeadingRow, mapLeft, printableAscii(sheetName(sheetTemplate)).substr(0, headingRoom));
  const std::optional<SheetLayout> layout = templateLayout(sheet, sheetTemplate);
  if (!layout) return drawNumbers(console, sheet);
  drawGrid(console, *layout, templateMapTop);
  for (int position = 1; position <= sheet.sheetSize; ++position)
    drawPosition(console, *layout, sheet, position, templateMapTop);
}

void drawLabelSheetMap(Console& console, const LabelSheet& sheet, const std::optional<LabelTemplate>& sheetTemplate) {
  if (sheetTemplate) return drawTemplateSheetMap(console, sheet, *sheetTemplate);
  drawSheetMap(console, sheet);
}

void drawSheetMap(Console& console, const LabelSheet& sheet) {
  const SheetLayout& layout = sheet.sheetSize == sheet5196Positions ? layout5196 : layout5197;
  put(console, headingRow, headingColumn, layout.heading);
  drawGrid(console, layout);
  for (int position = 1; position <= layout.positions; ++position) drawPosition(console, layout, sheet, position);
}

}  // namespace catlabel
