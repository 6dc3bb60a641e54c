#pragma once
// Everything the user chooses, kept between runs in CATLABEL.PRM and friends.
// A Yes/No option is true for Yes; which number stands for Yes in the file
// differs from option to option, and only the settings field table knows it.
#include <array>
#include <string>
#include <vector>

#include "core/output_device.h"
#include "core/sort_order.h"

namespace catlabel {

inline constexpr int maxFormatRows = 40;  // rows 1..39 and the end marker
inline constexpr int laserCommandCount = 8;

struct NonLaserCodes {
  std::array<std::vector<int>, 4> codeLists;  // "Compressed ON", "8 Lines per Inch", "Compressed OFF", "6 Lines per Inch"
  std::string nonLaserBefore;                 // derived: lists 1 and 2 as bytes
  std::string nonLaserAfter;                  // derived: lists 3 and 4 as bytes
  std::array<std::string, 4> codeListText;    // derived: " 27, 48"
};

// The order of a file date's parts.
enum class DateOrder { monthDayYear, dayMonthYear, yearMonthDay };

// Eight laser commands per format row; row 0 holds nothing.
using LaserCommandSet = std::array<std::array<std::string, laserCommandCount>, maxFormatRows>;

// The fields kept in CATLABEL.PRM get their defaults, ranges and places in
// the file from the one field table (core/settings_fields.h).
struct CatalogSettings {
  // Every field of the table at its default.
  CatalogSettings();

  std::string fileSpec;
  SortKey sortKey = SortKey::name;
  SortDirection sortDirection = SortDirection::ascending;
  OutputDevice outputDevice = OutputDevice::nonLaserPrinter;
  int formatNumber = 0;
  int borderStyle = 0;
  long reservedLong = 0;

  NonLaserCodes codes;
  std::array<int, maxFormatRows> linesPerList{};  // index by format row
  std::array<bool, maxFormatRows> formatHidden{};  // not offered when the Format parameter is stepped

  bool directorySpacing = false;  // command A
  bool listArchives = false;      // command Z: the members of archives are listed
  int dateFormat = 0;             // 0..8
  bool commandBeepOff = false;
  bool hideFormatInfo = false;
  int reserved6 = 0;
  int reserved7 = 0;
  bool arrowMarker = false;  // the current parameter is marked with an arrow, not a blank
  int reserved9 = 0;
  bool totalSpaceAtTop = false;
  bool dateTimeAtBottom = false;
  bool dateTimeAtTop = false;
  int labelGapSkipLines = 0;
  long reserved14 = 0;
  int printerPort = 0;  // 0 LPT1, 1 LPT2, 2 LPT3
  bool titleUnderline = false;
  bool blankLineAtTop = false;
  bool printFileNames = false;
  std::string driveSpec;

  // Derived from dateFormat.
  DateOrder dateOrder = DateOrder::monthDayYear;
  std::string dateSeparator = "/";

  LaserCommandSet laserCommands{};

  // Title emphasis, set on every start (not saved).
  std::string laserTitleOn;
  std::string laserTitleOff;
  int laserTitleAdjust = 0;
  std::string titleOnCodes;
  std::string titleOffCodes;
  int titleCodeAdjust = 0;
  bool titleCodesLoaded = false;  // once CATLABEL.C1's first sequence was read whole
};

}  // namespace catlabel
