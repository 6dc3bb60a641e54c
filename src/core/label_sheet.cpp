#include "core/label_sheet.h"

namespace catlabel {

int lowestFreePosition(const LabelSheet& sheet) {
  for (int position = 1; position <= sheet.sheetSize && position <= maxMapPositions; ++position)
    if (!sheet.usedPositions[static_cast<std::size_t>(position)]) return position;
  return 0;
}

void clearSheet(LabelSheet& sheet) {
  const std::string templateName = sheet.templateName;
  sheet = LabelSheet{};
  sheet.templateName = templateName;
}

}  // namespace catlabel
