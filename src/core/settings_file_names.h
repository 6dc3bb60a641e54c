#pragma once
// The settings files kept in the settings directory (homeDir).
#include <string_view>

namespace catlabel {

inline constexpr std::string_view settingsFileName = "CATLABEL.PRM";
inline constexpr std::string_view laserCommandFileName = "CATLABEL.LSR";
inline constexpr std::string_view pageMarginFileName = "CATLABEL.TAB";
inline constexpr std::string_view titleEmphasisFileName = "CATLABEL.C1";
// The Avery sheet in the printer: its size and used positions.
inline constexpr std::string_view labelSheetFileName = "CATLABEL.AVY";
// The settings beyond the original program's, under its host name (not an
// 8.3 name, so no drive path of the original names it).
inline constexpr std::string_view extraSettingsFileName = "catlabel.conf";
inline constexpr std::string_view sheetMapsFileName = "catlabel.sheets";
// Added to the host name of a damaged CATLABEL.PRM for the copy kept of it.
inline constexpr std::string_view damagedFileSuffix = ".BAD";

}  // namespace catlabel
