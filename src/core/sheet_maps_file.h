#pragma once
// catlabel.sheets in the settings directory: the used positions of every
// template sheet the user has printed on, one line each, so that each sheet
// in the drawer stays as partly used as it is. A line is the sheet's name, a
// tab, and one digit per position (1 used, 0 free). CATLABEL.AVY keeps the
// two Avery sheets as before.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/label_sheet.h"

namespace catlabel {

using SheetMaps = std::map<std::string, std::string>;  // name -> position digits

SheetMaps parseSheetMaps(std::string_view text);

// The map of the named sheet of `positions` positions; nothing when the
// maps hold none or a damaged one (another count, another digit).
std::optional<LabelSheet> sheetFromMaps(const SheetMaps& maps, const std::string& name, int positions);
void putSheet(SheetMaps& maps, const LabelSheet& sheet);

// Whether a name can stand on a line of the file.
bool storableSheetName(std::string_view name);

}  // namespace catlabel
