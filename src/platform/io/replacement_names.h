#pragma once
// The temporary file that a replacing writer fills beside its target before
// renaming it into place: ".catlabel-" and six letters or digits that
// mkostemp chooses. One place for the pattern, so that the clean-up of
// leftovers removes exactly what a save makes.
#include <string>
#include <string_view>

namespace catlabel {

inline constexpr std::string_view replacementPrefix = ".catlabel-";
inline constexpr std::size_t replacementTailLength = 6;

// The mkostemp template in a host directory ending in "/".
inline std::string replacementTemplate(std::string_view hostDirectory) {
  return std::string(hostDirectory) + std::string(replacementPrefix) + std::string(replacementTailLength, 'X');
}

inline bool isReplacementName(std::string_view name) {
  if (name.size() != replacementPrefix.size() + replacementTailLength || !name.starts_with(replacementPrefix))
    return false;
  for (char c : name.substr(replacementPrefix.size()))
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace catlabel
