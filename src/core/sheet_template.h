#pragma once
// A label sheet from the shared templates, as the label placer uses it:
// its name, its positions in order, and the choice of one by name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/label_template_file.h"

namespace catlabel {

// The label placer's sheet map and dialog count positions up to this.
inline constexpr int maxTemplatePositions = 100;

// One label's rectangle on the page, in points from its top left.
struct LabelRectangle {
  double x = 0, y = 0, width = 0, height = 0;
};

// "Avery 5196": the brand and the maker's product code.
std::string sheetName(const LabelTemplate& sheet);

// The name for the screen: a character outside printable ASCII (the files
// are UTF-8) becomes '?'.
std::string printableAscii(std::string_view text);

// Position 1 first: along the first row of the first grid, then down its
// rows, then the next grid's.
std::vector<LabelRectangle> sheetPositions(const LabelTemplate& sheet);
int positionCount(const LabelTemplate& sheet);

// Where text can stand on the label at `position`: the rectangle itself, the
// square inside a round label (the rectangle inside an oval one), and on a
// CD the band above the hole.
LabelRectangle printableArea(const LabelTemplate& sheet, const LabelRectangle& position);

// The sheet whose name (brand and part) or part alone is `name`, in any
// case; nothing when none is.
const LabelTemplate* findSheet(const std::vector<LabelTemplate>& sheets, std::string_view name);

// Whether the name or the description holds the pattern, in any case; an
// empty pattern matches every sheet.
bool sheetMatches(const LabelTemplate& sheet, std::string_view pattern);

// "A4 (210 x 297 mm), 2 x 4 rectangle labels of 70 x 71.9 mm" for the list.
std::string sheetSummary(const LabelTemplate& sheet);

}  // namespace catlabel
