#pragma once
// Matching 8.3 names against a file specification's last part ("*.*",
// "A?C.TXT", "*.EXE"): a `*` fills the rest of its part with `?`, a `?`
// matches one character or none, letter case is ignored.
#include <string_view>

namespace catlabel {

bool hasWildcards(std::string_view pattern);
bool matchesShortName(std::string_view pattern, std::string_view shortName);

}  // namespace catlabel
