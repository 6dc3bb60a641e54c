#include "core/sheet_maps_file.h"

namespace catlabel {

bool storableSheetName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

SheetMaps parseSheetMaps(std::string_view text) {
  SheetMaps maps;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, tab);
    if (storableSheetName(name)) maps[std::string(name)] = std::string(line.substr(tab + 1));
  }
  return maps;
}


std::optional<LabelSheet> sheetFromMaps(const SheetMaps& maps, const std::string& name, int positions) {
  const auto found = maps.find(name);
  if (found == maps.end() || positions < 1 || positions > maxMapPositions) return std::nullopt;
  const std::string& digits = found->second;
  if (digits.size() != static_cast<std::size_t>(positions)) return std::nullopt;
  LabelSheet sheet;
  sheet.templateName = name;
  sheet.sheetSize = positions;
  for (int position = 1; position <= positions; ++position) {
    const char digit = digits[static_cast<std::size_t>(position - 1)];
    if (digit != '0' && digit != '1') return std::nullopt;
    sheet.usedPositions[static_cast<std::size_t>(position)] = digit == '1';
  }
  return sheet;
}

void putSheet(SheetMaps& maps, const LabelSheet& sheet) {
  if (!storableSheetName(sheet.templateName)) return;
  std::string digits;
  for (int position = 1; position <= sheet.sheetSize && position <= maxMapPositions; ++position)
    digits += sheet.usedPositions[static_cast<std::size_t>(position)] ? '1' : '0';
  maps[sheet.templateName] = digits;
}

}  // namespace catlabel
