#include "app/format_list.h"

#include <cstdio>
#include <string_view>

#include "core/format_table.h"
#include "platform/io/cp437.h"

namespace catlabel {

namespace {

// In code page 437, as the program's texts are.
std::string_view sizeText(SizedFor sizedFor) {
  switch (sizedFor) {
    case SizedFor::disk3Half: return "3\xAB\" disk";
    case SizedFor::disk5Quarter: return "5\xAC\" disk";
    case SizedFor::page: return "8\xAB x 11 page";
  }
  return "";
}

// Every format goes to the screen, a disk file and both printers; only the
// label sheets and the sleeves are particular.
std::string labelDevices(const FormatSpec& format, const LabelPlacement& placement) {
  std::string devices;
  if (format.kind == FormatKind::averyLabel) devices = "avery";
  if (placement.sleeveMargin != 0) devices += devices.empty() ? "sleeve" : ", sleeve";
  return devices;
}

// The label table is shorter than the format table: the page formats have no row.
LabelPlacement placementOf(const FormatTable& table, int number) {
  const auto index = static_cast<std::size_t>(number);
  return index < table.labelPlacements.size() ? table.labelPlacements[index] : LabelPlacement{};
}

// printf pads by bytes; the names and sizes hold two-byte UTF-8 fractions.
std::string padded(const std::string& text, std::size_t width) {
  std::size_t shown = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++shown;
  return text + std::string(shown < width ? width - shown : 0, ' ');
}

}  // namespace

std::string formatListText() {
  FormatTable table;
  loadFormatTable(table);
  loadLabelPlacements(table);
  std::string text = "  N  Format           Size           Kind           Also for\n";
  for (int number = 1; number <= table.formatCount; ++number) {
    const FormatSpec& format = formatRow(table, number);
    char numberText[12];
    std::snprintf(numberText, sizeof numberText, "%3d", number);
    std::string line = std::string(numberText) + "  " + padded(cp437ToUtf8(format.name), 17) +
                       padded(cp437ToUtf8(sizeText(format.sizedFor)), 15) + padded(std::string(formatKindText(format.kind)), 15) +
                       labelDevices(format, placementOf(table, number));
    while (line.ends_with(' ')) line.pop_back();
    text += line + '\n';
  }
  text += "Every format goes to the screen, a disk file and the printers (--device disk,\n"
          "nonlaser or laser); \"Also for\" names the label devices it suits.\n";
  return text;
}

}  // namespace catlabel
