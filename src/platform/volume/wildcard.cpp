#include "platform/volume/wildcard.h"

#include <array>

namespace catlabel {

namespace {

// The eleven name and extension positions, blank-padded; a `*` turns the
// rest of its part into `?`.
std::array<char, 11> expand(std::string_view text, bool isPattern) {
  std::array<char, 11> out;
  out.fill(' ');
  std::size_t dot = text.find('.');
  auto fill = [&](std::string_view part, std::size_t offset, std::size_t width) {
    for (std::size_t i = 0; i < part.size() && i < width; ++i) {
      char c = part[i];
      if (isPattern && c == '*') {
        for (std::size_t j = i; j < width; ++j) out[offset + j] = '?';
        return;
      }
      out[offset + i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
  };
  fill(text.substr(0, dot), 0, 8);
  if (dot != std::string_view::npos) fill(text.substr(dot + 1), 8, 3);
  return out;
}

}  // namespace

bool hasWildcards(std::string_view pattern) { return pattern.find_first_of("*?") != std::string_view::npos; }

bool matchesShortName(std::string_view pattern, std::string_view shortName) {
  return ShortNamePattern(pattern).matches(shortName);
}

ShortNamePattern::ShortNamePattern(std::string_view pattern) : places_(expand(pattern, true)) {}

bool ShortNamePattern::matches(std::string_view shortName) const {
  const std::array<char, 11> have = expand(shortName, false);
  for (std::size_t i = 0; i < places_.size(); ++i)
    if (places_[i] != '?' && places_[i] != have[i]) return false;
  return true;
}

}  // namespace catlabel
