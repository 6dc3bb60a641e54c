#pragma once
// What the tests of the configuration screens share: the program of the ui
// tests, and rows of repeated glyphs as the user sees them.
#include <string>
#include <string_view>

#include "ui/ui_fixture.h"

namespace catlabel::configtest {

using namespace catlabel::uitest;

// A background of 15 is shown as 7, as the text screen has no bright backgrounds.
inline constexpr int blackOnWhite = 0x70;

inline std::string repeated(std::string_view glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

inline std::string lowerHalfBlocks(int count) { return repeated("\u2584", count); }
inline std::string doubleRule(int count) { return repeated("\u2550", count); }

}  // namespace catlabel::configtest
