#include "core/format_table.h"

#include <algorithm>

#include "platform/volume/drive_path.h"

namespace catlabel {

namespace {

// One row as the built-in data holds it: the name padded to 15 characters,
// the 21 numbers of columns 0..20, the format code.
struct FormatRow {
  std::string_view name;
  std::array<int, 21> numbers;
  std::string_view code;
};

// Columns: defaultLines, leftMargin, listWidth, sizeCode, totalTab, filesTab,
// infoKind, boxed, wide, compressed, kind, createdTab, bytesFreeTab,
// dirTotalTab, columnTabs 1..6, reserved. ½ is byte 171, ¼ byte 172.
constexpr FormatRow formatRows[] = {
    {"8\xAB x 11 Page   ", { 59,  19,  42,  21,  -3,   4,   0,   0,   1,   0,   8,  23,  23,  24,   0,   0,   0,   0,   0,   0,   0}, "P8"},
    {"3\xAB Compressed  ", { 28,  44,  46,   1,   2,   7,   0,   1,   0,   1,   1,  26,  25,  28,   3,   0,   0,   0,   0,   0,   0}, "P3C"},
    {"3\xAB Comp Label  ", { 16,   0,  42,   1,   0,   5,   0,   0,   0,   1,   7,   0,  23,  26,   0,   0,   0,   0,   0,   0,   0}, "L3C"},
    {"3\xAB 2 & Size    ", { 28,  45,  47,   2,   2,   8,   3,   1,   0,   1,   1,  27,  26,  29,   3,  26,   0,   0,   0,   0,   0}, "P2S"},
    {"3\xAB 2 & Size Lab", { 16,   0,  42,   2,   0,   5,   3,   0,   0,   1,   7,   0,  23,  26,   0,  23,   0,   0,   0,   0,   0}, "L2S"},
    {"3\xAB 2 & Date    ", { 28,  46,  48,   2,   2,   8,   2,   1,   0,   1,   1,  28,  25,  30,   3,  26,   0,   0,   0,   0,   0}, "P2D"},
    {"3\xAB 2 & Date Lab", { 16,   0,  43,   2,   0,   5,   2,   0,   0,   1,   7,   0,  24,  27,   0,  23,   0,   0,   0,   0,   0}, "L2D"},
    {"5\xAC Normal      ", { 28,  44,  46,  11,   2,   7,   0,   1,   0,   0,   1,  26,  25,  28,   3,   0,   0,   0,   0,   0,   0}, "P5"},
    {"5\xAC Norm Label  ", {  7,   0,  42,  11,   0,   5,   0,   0,   0,   0,   2,   0,  23,  26,   0,   0,   0,   0,   0,   0,   0}, "L5"},
    {"5\xAC Compressed  ", { 40,  89,  91,  12,   2,  29,   0,   1,   1,   1,   1,  71,  68,  73,   3,  48,   0,   0,   0,   0,   0}, "P5C"},
    {"5\xAC Comp Label  ", { 10,   0,  87,  12,   0,  27,   0,   0,   1,   1,   2,   0,  65,  68,   0,  46,   0,   0,   0,   0,   0}, "L5C"},
    {"5\xAC 2 & Size    ", { 30,  45,  47,  12,   2,   7,   3,   1,   0,   0,   1,  27,  26,  29,   3,  26,   0,   0,   0,   0,   0}, "P2S"},
    {"5\xAC 2 & Size Lab", { 10,   0,  42,  12,   0,   5,   3,   0,   0,   0,   7,   0,  23,  26,   0,  23,   0,   0,   0,   0,   0}, "L2S"},
    {"5\xAC 2 & Date    ", { 30,  46,  48,  12,   2,   8,   2,   1,   0,   0,   1,  28,  25,  30,   3,  26,   0,   0,   0,   0,   0}, "P2D"},
    {"5\xAC 2 & Date Lab", { 10,   0,  43,  12,   0,   5,   2,   0,   0,   0,   7,   0,  24,  27,   0,  23,   0,   0,   0,   0,   0}, "L2D"},
    {"5\xAC 3 & Size    ", { 30,  68,  70,  13,   2,  19,   3,   1,   1,   1,   1,  50,  47,  52,   3,  26,  49,   0,   0,   0,   0}, "P3S"},
    {"5\xAC 3 & Size Lab", { 10,   0,  64,  13,   0,  16,   3,   0,   1,   1,   7,   0,  45,  48,   0,  23,  45,   0,   0,   0,   0}, "L3S"},
    {"5\xAC 3 & Date    ", { 30,  69,  71,  13,   2,  19,   2,   1,   1,   1,   1,  51,  48,  53,   3,  25,  49,   0,   0,   0,   0}, "P3D"},
    {"5\xAC 3 & Date Lab", { 10,   0,  65,  13,   0,  16,   2,   0,   1,   1,   7,   0,  46,  49,   0,  23,  45,   0,   0,   0,   0}, "L3D"},
    {"5\xAC 4 & Size    ", { 40,  88,  90,  14,   2,  29,   3,   1,   1,   1,   1,  70,  67,  72,   3,  25,  47,  69,   0,   0,   0}, "P4S"},
    {"5\xAC 4 & Size Lab", { 10,   0,  85,  14,   0,  26,   3,   0,   1,   1,   2,   0,  66,  69,   0,  22,  44,  66,   0,   0,   0}, "L4S"},
    {"5\xAC 4 & Date    ", { 40,  89,  91,  14,   2,  29,   2,   1,   1,   1,   1,  71,  68,  73,   3,  25,  47,  69,   0,   0,   0}, "P4D"},
    {"5\xAC 4 & Date Lab", { 10,   0,  87,  14,   0,  27,   2,   0,   1,   1,   2,   0,  68,  71,   0,  23,  45,  67,   0,   0,   0}, "L4D"},
    {"3\xAB 3 Across    ", { 28,  44,  46,   3,   2,   7,   1,   1,   0,   1,   1,  26,  25,  28,   3,  18,  33,   0,   0,   0,   0}, "P3X3"},
    {"3\xAB 3 Across Lab", { 16,   0,  40,   3,   0,   4,   1,   0,   0,   1,   7,   0,   0,  24,   0,  15,  29,   0,   0,   0,   0}, "L3X3"},
    {"5\xAC 3 Across    ", { 30,  44,  46,  13,   2,   7,   1,   1,   0,   0,   1,  26,  25,  28,   3,  18,  33,   0,   0,   0,   0}, "P3X5"},
    {"5\xAC 3 Across Lab", {  7,   0,  42,  13,   0,   5,   1,   0,   0,   0,   2,   0,  23,  26,   0,  16,  31,   0,   0,   0,   0}, "L3X5"},
    {"5\xAC 4 Across    ", { 30,  59,  61,  14,   2,  14,   1,   1,   0,   1,   1,  41,  38,  43,   3,  18,  33,  48,   0,   0,   0}, "P4X"},
    {"5\xAC 4 Across Lab", { 10,   0,  56,  14,   0,  12,   1,   0,   0,   1,   7,   0,  37,  40,   0,  15,  30,  45,   0,   0,   0}, "L4X"},
    {"5\xAC 5 Across    ", { 40,  74,  76,  15,   2,  22,   1,   1,   1,   1,   1,  56,  53,  58,   3,  18,  33,  48,  63,   0,   0}, "P5X"},
    {"5\xAC 5 Across Lab", { 10,   0,  71,  15,   0,  19,   1,   0,   1,   1,   2,   0,  52,  55,   0,  15,  30,  45,  60,   0,   0}, "L5X"},
    {"5\xAC 6 Across    ", { 40,  89,  91,  16,   2,  29,   1,   1,   1,   1,   1,  70,  68,  73,   3,  18,  33,  48,  63,  78,   0}, "P6X"},
    {"5\xAC 6 Across Lab", { 10,   0,  86,  16,   0,  26,   1,   0,   1,   1,   2,   0,  67,  70,   0,  15,  30,  45,  60,  75,   0}, "L6X"},
    {"Page 2 with All", { 79,  22,  90,  22,   0,  27,   0,   0,   1,   1,   8,  71,  68,  72,   0,  48,   0,   0,   0,   0,   0}, "L8C"},
    {"Page 3 & Date  ", { 59,   8,  67,  23,   0,  16,   2,   0,   1,   0,   8,  48,  45,  49,   0,  23,  46,   0,   0,   0,   0}, "L83D"},
    {"Page 4 & Date  ", { 79,  23,  90,  24,   0,  27,   2,   0,   1,   1,   8,  71,  68,  72,   0,  23,  46,  69,   0,   0,   0}, "L84D"},
    {"Page 4 Across  ", { 59,  10,  60,  24,   0,  14,   1,   0,   0,   0,   8,  41,  38,  42,   0,  16,  32,  48,   0,   0,   0}, "L84X"},
    {"Page 5 Across  ", { 79,  30,  76,  25,   0,  21,   1,   0,   1,   1,   8,  57,  54,  58,   0,  16,  32,  48,  64,   0,   0}, "L85X"},
    {"Page 6 Across  ", { 79,  22,  92,  26,   0,  28,   1,   0,   1,   1,   8,  73,  70,  74,   0,  16,  32,  48,  64,  80,   0}, "L86X"},
    {"END", {}, ""},
};

// labelMargins 1..3, sleeveMargin, and the row's text (only "END" matters).
struct PlacementRow {
  std::array<int, 4> numbers;
  std::string_view text;
};

constexpr PlacementRow placementRows[] = {
    {{ 0,  0,  0,  0}, "P8"},
    {{ 0,  0,  0, 44}, "P3C"},
    {{ 0, 45, 91, 46}, "L3C"},
    {{ 0,  0,  0, 43}, "P2S"},
    {{ 0, 45, 91, 46}, "L2S"},
    {{ 0,  0,  0, 43}, "P2D"},
    {{ 0, 45, 91, 45}, "L2D"},
    {{ 0,  0,  0, 17}, "P5"},
    {{ 0,  0,  0, 19}, "L5"},
    {{ 0,  0,  0, 21}, "P5C"},
    {{ 0,  0,  0, 23}, "L5C"},
    {{ 0,  0,  0, 16}, "P2S"},
    {{11, 80,  0, 18}, "L2S"},
    {{ 0,  0,  0, 16}, "P2D"},
    {{11, 80,  0, 18}, "L2D"},
    {{ 0,  0,  0, 32}, "P3S"},
    {{ 0, 69,  0, 35}, "L3S"},
    {{ 0,  0,  0, 31}, "P3D"},
    {{ 0, 69,  0, 34}, "L3D"},
    {{ 0,  0,  0, 22}, "P4S"},
    {{ 0,  0,  0, 24}, "L4S"},
    {{ 0,  0,  0, 21}, "P4D"},
    {{ 0,  0,  0, 23}, "L4D"},
    {{ 0,  0,  0, 44}, "P3X3"},
    {{ 0, 46, 92, 46}, "L3X3"},
    {{ 0,  0,  0, 17}, "P3X5"},
    {{ 0,  0,  0, 19}, "L3X5"},
    {{ 0,  0,  0, 36}, "P4X"},
    {{ 5, 74,  0, 39}, "L4X"},
    {{ 0,  0,  0, 29}, "P5X"},
    {{ 0,  0,  0, 31}, "L5X"},
    {{ 0,  0,  0, 21}, "P6X"},
    {{ 0,  0,  0, 24}, "L6X"},
    {{}, "END"},
};

FormatSpec toFormatSpec(const FormatRow& row) {
  const auto& n = row.numbers;
  FormatSpec spec;
  spec.name = trimTrailingBlanks(row.name);
  spec.defaultLines = n[0];
  spec.leftMargin = n[1];
  spec.listWidth = n[2];
  spec.sizedFor = static_cast<SizedFor>(n[3] / 10);
  spec.columnsAcross = n[3] % 10;
  spec.totalTab = n[4];
  spec.filesTab = n[5];
  spec.infoKind = static_cast<InfoKind>(n[6]);
  spec.boxed = n[7] != 0;
  spec.wide = n[8] != 0;
  spec.compressed = n[9] != 0;
  spec.kind = static_cast<FormatKind>(n[10]);
  spec.createdTab = n[11];
  spec.bytesFreeTab = n[12];
  spec.dirTotalTab = n[13];
  for (int column = 1; column <= 6; ++column) spec.columnTabs[column] = n[13 + column];
  spec.reserved = n[20];
  spec.code = row.code;
  return spec;
}

constexpr std::string_view borderedListCodes[] = {"P3C", "P5",  "P5C",  "P2S",  "P2D", "P3S", "P3D",
                                                  "P4S", "P4D", "P3X3", "P3X5", "P4X", "P5X", "P6X"};
constexpr std::string_view pageCodes[] = {"P8", "L8C", "L83D", "L84D", "L84X", "L85X", "L86X"};
constexpr std::string_view labelCodes[] = {"L3C", "L5",  "L5C",  "L2S",  "L2D", "L3S", "L3D",
                                           "L4S", "L4D", "L3X3", "L3X5", "L4X", "L5X", "L6X"};

template <std::size_t N>
bool listed(const std::string_view (&codes)[N], std::string_view code) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

}  // namespace

void loadFormatTable(FormatTable& table) {
  table.rows[0] = FormatSpec{};
  int index = 0;
  // The "END" row is read into the table too, then left out of the count.
  while (table.rows[index].name != "END" && index < maxFormatRows &&
         index < static_cast<int>(std::size(formatRows))) {
    table.rows[index + 1] = toFormatSpec(formatRows[index]);
    ++index;
  }
  table.formatCount = index - 1;
}

void loadFormatTable(FormatTable& table, CatalogSettings& settings) {
  loadFormatTable(table);
  for (int row = 1; row <= table.formatCount; ++row) {
    settings.linesPerList[row] = table.rows[row].defaultLines;
    settings.formatHidden[row] = false;
  }
}

void loadLabelPlacements(FormatTable& table) {
  const int capacity = static_cast<int>(table.labelPlacements.size()) - 1;
  for (int index = 0; index < static_cast<int>(std::size(placementRows)) && index < capacity; ++index) {
    const PlacementRow& row = placementRows[index];
    if (row.text == "END") break;
    LabelPlacement& placement = table.labelPlacements[index + 1];
    placement.labelMargins = {0, row.numbers[0], row.numbers[1], row.numbers[2]};
    placement.sleeveMargin = row.numbers[3];
  }
  table.labelPlacementsLoaded = true;
}

const FormatSpec& formatRow(const FormatTable& table, int number) {
  static const FormatSpec none{};
  if (number < 1 || number > table.formatCount) return none;
  return table.rows[static_cast<std::size_t>(number)];
}

int entryColumnCount(const FormatSpec& format) {
  int count = 1;
  for (int column = 2; column <= 6 && format.columnTabs[column] != 0; ++column) ++count;
  return count;
}

LayoutFamily layoutFamily(std::string_view code) { return listedFamily(code).value_or(LayoutFamily::label); }

std::optional<LayoutFamily> listedFamily(std::string_view code) {
  if (listed(borderedListCodes, code)) return LayoutFamily::borderedList;
  if (listed(pageCodes, code)) return LayoutFamily::page;
  if (listed(labelCodes, code)) return LayoutFamily::label;
  return std::nullopt;
}

std::string_view formatKindText(FormatKind kind) {
  switch (kind) {
    case FormatKind::list: return "List";
    case FormatKind::label: return "Label";
    case FormatKind::averyLabel: return "Label - AVERY";
    case FormatKind::page: return "Page";
  }
  return "";
}

}  // namespace catlabel
