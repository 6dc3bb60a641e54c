#pragma once
// The map of the Avery sheet in the printer, drawn beside the position
// dialog: one cell per label position, its number in it, a used position
// shaded.
#include <optional>
#include <string_view>

#include "core/label_sheet.h"
#include "platform/console/console.h"

namespace catlabel {

inline constexpr std::string_view sheet5196Heading = "AVERY Label Sheet # 5196";
inline constexpr std::string_view sheet5197Heading = "AVERY Label Sheet # 5197";
inline constexpr char usedShade = '\xB2';

// The sheet of sheet.sheetSize positions (9 or 12), in white on blue.
void drawSheetMap(Console& console, const LabelSheet& sheet);

// A template sheet's map: its name above, its grid as the Avery maps draw
// theirs, cells as large as the room beside the dialog allows (rows 4 to 24,
// columns 39 to 79). A sheet too large for lines between its cells shows its
// positions as numbers ten to a line, a used one shaded.
void drawTemplateSheetMap(Console& console, const LabelSheet& sheet, const LabelTemplate& sheetTemplate);

// The map of the sheet in use: the template's when there is one.
void drawLabelSheetMap(Console& console, const LabelSheet& sheet, const std::optional<LabelTemplate>& sheetTemplate);

}  // namespace catlabel
