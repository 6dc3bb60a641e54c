#pragma once
// A free-space figure rounded with a unit drops the word "Bytes" and stands
// right-aligned in its place. Streams whose figures depend on the host's disk
// are masked in the old shape, so this puts the word back first.
#include <regex>
#include <string>

namespace catlabel::testing {

inline std::string bytesWordRestored(const std::string& stream) {
  static const std::regex unitFree("      ([ 0-9.]*[0-9] [kMGT]B) Free");
  return std::regex_replace(stream, unitFree, "$1 Bytes Free");
}

}  // namespace catlabel::testing
