#pragma once
// Everything the user chooses, kept between runs in CATLABEL.PRM and friends.
// The Yes/No options are not uniform: for some 0 means Yes, for others 1.
#include <array>
#include <string>
#include <vector>

#include "core/output_device.h"

namespace catlabel {

inline constexpr int maxFormatRows = 40;  // rows 1..39 and the end marker
inline constexpr int laserCommandCount = 8;

struct NonLaserCodes {
  std::array<std::vector<int>, 4> codeLists;  // "Compressed ON", "8 Lines per Inch", "Compressed OFF", "6 Lines per Inch"
  std::string nonLaserBefore;                 // derived: lists 1 and 2 as bytes
  std::string nonLaserAfter;                  // derived: lists 3 and 4 as bytes
  std::array<std::string, 4> codeListText;    // derived: " 27, 48"
};

// Eight laser commands per format row; row 0 holds nothing.
using LaserCommandSet = std::array<std::array<std::string, laserCommandCount>, maxFormatRows>;

// The fields kept in CATLABEL.PRM get their defaults, ranges and places in
// the file from the one field table (core/settings_fields.h).
struct CatalogSettings {
  // Every field of the table at its default.
  CatalogSettings();

  std::string fileSpec;
  int sortKey = 0;        // 1 Name, 2 .Ext, 3 Date, 4 Size, 5 No Sort
  int sortDirection = 0;  // 0 Ascending, 1 Descending
  OutputDevice outputDevice = OutputDevice::nonLaserPrinter;
  int formatNumber = 0;
  int borderStyle = 0;
  long reservedLong = 0;

  NonLaserCodes codes;
  std::array<int, maxFormatRows> linesPerList{};  // index by format row
  std::array<int, maxFormatRows> formatHidden{};

  int directorySpacing = 0;  // A: 0 = Yes
  int listArchives = 0;      // Z: 0 = Yes
  int dateFormat = 0;        // 0..8
  int commandBeepOff = 0;
  int hideFormatInfo = 0;
  int reserved6 = 0;
  int reserved7 = 0;
  int arrowMarker = 0;
  int reserved9 = 0;
  int totalSpaceAtTop = 0;   // 0 = Yes
  int dateTimeAtBottom = 0;  // 0 = Yes
  int dateTimeAtTop = 0;     // 1 = Yes
  int labelGapSkipLines = 0;
  long reserved14 = 0;
  int printerPort = 0;       // 0 LPT1, 1 LPT2, 2 LPT3
  int titleUnderline = 0;    // 1 = Yes
  int blankLineAtTop = 0;    // 1 = Yes
  int printFileNames = 0;    // 0 = Yes
  std::string driveSpec;

  // Derived from dateFormat.
  int dateOrder = 0;
  std::string dateSeparator = "/";

  LaserCommandSet laserCommands{};

  // Title emphasis, set on every start (not saved).
  std::string laserTitleOn;
  std::string laserTitleOff;
  int laserTitleAdjust = 0;
  std::string titleOnCodes;
  std::string titleOffCodes;
  int titleCodeAdjust = 0;
  int titleCodesLoaded = 0;
};

}  // namespace catlabel
