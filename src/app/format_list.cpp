#include "app/format_list.h"

#include <cstdio>
#include <string_view>

#include "core/format_table.h"
#include "platform/console/cp437.h"

namespace catlabel {

namespace {

std::string sizeText(int sizeCode) {
  if (sizeCode < 10) return "3\xC2\xBD\" disk";
  if (sizeCode < 20) return "5\xC2\xBC\" disk";
  return "8\xC2\xBD x 11 page";
}

std::string_view kindText(int kind) {
  switch (kind) {
    case 1: return "List";
    case 2: return "Label";
    case 7: return "Label - AVERY";
    case 8: return "Page";
    default: return "";
  }
}

// Every format goes to the screen, a disk file and both printers; only the
// label sheets and the sleeves are particular.
std::string labelDevices(const FormatSpec& format, const LabelPlacement& placement) {
  std::string devices;
  if (format.kind == 7) devices = "avery";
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
    char numberText[8];
    std::snprintf(numberText, sizeof numberText, "%3d", number);
    std::string line = std::string(numberText) + "  " + padded(cp437ToUtf8(format.name), 17) +
                       padded(sizeText(format.sizeCode), 15) + padded(std::string(kindText(format.kind)), 15) +
                       labelDevices(format, placementOf(table, number));
    while (line.ends_with(' ')) line.pop_back();
    text += line + '\n';
  }
  text += "Every format goes to the screen, a disk file and the printers (--device disk,\n"
          "nonlaser or laser); \"Also for\" names the label devices it suits.\n";
  return text;
}

}  // namespace catlabel
