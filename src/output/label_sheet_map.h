#pragma once
// The map of the Avery sheet in the printer, drawn beside the position
// dialog: one cell per label position, its number in it, a used position
// shaded.
#include <string_view>

#include "core/label_sheet.h"
#include "platform/console/console.h"

namespace catlabel {

inline constexpr std::string_view sheet5196Heading = "AVERY Label Sheet # 5196";
inline constexpr std::string_view sheet5197Heading = "AVERY Label Sheet # 5197";
inline constexpr char usedShade = '\xB2';

// The sheet of sheet.sheetSize positions (9 or 12), in white on blue.
void drawSheetMap(Console& console, const LabelSheet& sheet);

}  // namespace catlabel
