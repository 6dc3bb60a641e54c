#pragma once
// CATLABEL.FNT: the soft fonts offered for download, each a file name and a
// description.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives/disk_services.h"

namespace catlabel {

inline constexpr std::string_view fontListFileName = "CATLABEL.FNT";
inline constexpr std::size_t maxFontRecords = 10;
// Longer names cannot be a path on a drive; longer descriptions are never shown.
inline constexpr std::size_t maxFontNameLength = 64;
inline constexpr std::size_t maxFontDescriptionLength = 80;

struct FontRecord {
  std::string fileName;
  std::string description;
  bool nameTooLong = false;  // the name was cut: there is no such file
};

// Up to ten records, each a free-format name (ended by a comma or the line
// end, maybe quoted) and its description: the rest of its line after the
// comma, or the next line. A record cut off by the end of the file is
// dropped. Nothing when the list cannot be read or holds no record.
std::optional<std::vector<FontRecord>> readFontList(DiskServices& disk, const std::string& listPath);

}  // namespace catlabel
