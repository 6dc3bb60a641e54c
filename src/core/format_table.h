#pragma once
// The 39 built-in output formats and the label position table.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalog_settings.h"

namespace catlabel {

// What a format is sized for: the tens digit of the table's size code.
// The 3½-inch formats go on Avery 5196 sheets, the others on 5197.
enum class SizedFor { disk3Half = 0, disk5Quarter = 1, page = 2 };

// The data printed beside each entry's name.
enum class InfoKind { sizeDateTime = 0, nameOnly = 1, date = 2, size = 3 };

// The kind of paper a format is for, numbered as the table holds it.
enum class FormatKind { list = 1, label = 2, averyLabel = 7, page = 8 };

struct FormatSpec {
  std::string name;
  int defaultLines = 0;
  int leftMargin = 0;
  int listWidth = 0;
  SizedFor sizedFor = SizedFor::disk3Half;
  int columnsAcross = 0;  // the units digit of the size code
  int totalTab = 0;
  int filesTab = 0;
  InfoKind infoKind = InfoKind::sizeDateTime;
  bool boxed = false;       // every line of the list stands between side borders
  bool wide = false;        // the printer line is not wrapped at 80
  bool compressed = false;  // compressed print, or the small pitch on labels and sleeves
  FormatKind kind = FormatKind::list;
  int createdTab = 0;
  int bytesFreeTab = 0;
  int dirTotalTab = 0;
  std::array<int, 7> columnTabs{};  // index 1..6
  int reserved = 0;
  std::string code;
};

// Where a label format goes on an Avery sheet and on a disk sleeve.
struct LabelPlacement {
  // Left margins of label columns 1..3 of an Avery sheet, in the laser
  // printer's pitch; a 0 in the second marks a format too wide for Avery labels.
  std::array<int, 4> labelMargins{};  // index 1..3
  int sleeveMargin = 0;               // 0 = not suitable for a disk sleeve
};

struct FormatTable {
  std::array<FormatSpec, maxFormatRows + 1> rows;  // index 1..formatCount
  int formatCount = 0;
  std::array<LabelPlacement, 34> labelPlacements;  // index 1..33
  bool labelPlacementsLoaded = false;
};

// Fills rows 1..formatCount from the built-in table up to its "END" row.
void loadFormatTable(FormatTable& table);
// The same, and gives every format row its default lines per list, not hidden.
void loadFormatTable(FormatTable& table, CatalogSettings& settings);
// Fills the label position rows 1..33 up to their "END" row.
void loadLabelPlacements(FormatTable& table);

// Row 1..formatCount of the table; an empty row for any other number.
const FormatSpec& formatRow(const FormatTable& table, int number);

// The kind as the main screen names it ("List", "Label - AVERY").
std::string_view formatKindText(FormatKind kind);

// 1 plus the non-zero column tabs 2..6, counted up to the first 0.
int entryColumnCount(const FormatSpec& format);

enum class LayoutFamily { borderedList, page, label };
// The layout of a printer listing, chosen by the format code.
LayoutFamily layoutFamily(std::string_view code);
// The family that lists the code; nothing for a code that no family lists.
std::optional<LayoutFamily> listedFamily(std::string_view code);

}  // namespace catlabel
