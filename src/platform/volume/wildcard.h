#pragma once
// Matching 8.3 names against a file specification's last part ("*.*",
// "A?C.TXT", "*.EXE"): a `*` fills the rest of its part with `?`, a `?`
// matches one character or none, letter case is ignored.
#include <array>
#include <string_view>

namespace catlabel {

bool hasWildcards(std::string_view pattern);
bool matchesShortName(std::string_view pattern, std::string_view shortName);

// Matching a long name (UTF-8) against the same last part, as UTF-8: a `*`
// matches any run of characters, dots included, a `?` exactly one
// character; ASCII letter case is ignored. "*.jpeg" matches "photo.JPEG".
bool matchesLongName(std::string_view pattern, std::string_view longName);

// A pattern laid out once for matching every name of a directory.
class ShortNamePattern {
 public:
  explicit ShortNamePattern(std::string_view pattern);
  bool matches(std::string_view shortName) const;

 private:
  std::array<char, 11> places_;
  bool matchesEverything_;  // every place is "?" (as in *.*): no name needs to be laid out
};

}  // namespace catlabel
