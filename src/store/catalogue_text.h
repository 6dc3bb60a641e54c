#pragma once
// Text on its way into the catalogue: valid UTF-8, never a control code.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/volume/file_info.h"

namespace catlabel {

// Control characters (below 32, 127, and 128 to 159) become "_"; a byte that
// begins no valid UTF-8 character is taken as a code page 437 byte.
std::string catalogueText(std::string_view text);

// DOS attribute bits as letters: "R", "H", "S", "A" for those set.
std::string attributeLetters(std::uint8_t attributes);

// A date and time as the catalogue keeps it, YYYYMMDDhhmmss, and as it shows
// it, "YYYY-MM-DD HH:MM:SS".
std::int64_t packedModified(const FileInfo& info);
std::string modifiedText(std::int64_t packed);

}  // namespace catlabel
