#include "platform/volume/wildcard.h"

#include <algorithm>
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

char foldedAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The bytes of the UTF-8 character at the start of text (1 for a stray byte).
std::size_t characterLength(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
  return length;
}

}  // namespace

bool matchesLongName(std::string_view pattern, std::string_view longName) {
  // The usual greedy match with one point to go back to: the last `*`.
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < longName.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = ++p;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      n += characterLength(longName.substr(n));
    } else if (p < pattern.size() && foldedAscii(pattern[p]) == foldedAscii(longName[n])) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP;
      starN += characterLength(longName.substr(starN));
      n = starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool hasWildcards(std::string_view pattern) { return pattern.find_first_of("*?") != std::string_view::npos; }

bool matchesShortName(std::string_view pattern, std::string_view shortName) {
  return ShortNamePattern(pattern).matches(shortName);
}

ShortNamePattern::ShortNamePattern(std::string_view pattern)
    : places_(expand(pattern, true)),
      matchesEverything_(std::all_of(places_.begin(), places_.end(), [](char place) { return place == '?'; })) {}

bool ShortNamePattern::matches(std::string_view shortName) const {
  if (matchesEverything_) return true;
  const std::array<char, 11> have = expand(shortName, false);
  for (std::size_t i = 0; i < places_.size(); ++i)
    if (places_[i] != '?' && places_[i] != have[i]) return false;
  return true;
}

}  // namespace catlabel
