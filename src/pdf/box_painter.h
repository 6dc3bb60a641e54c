#pragma once
// Box drawing, block and shade characters of code page 437 drawn as filled
// rectangles that span the whole character cell, so that borders join up
// from cell to cell and from line to line whatever font is found.
#include <array>
#include <cstdint>
#include <vector>

#include "pdf/page_model.h"

namespace catlabel::pdf {

// The ink of a rectangle: full black, and the three shades ▓ ▒ ░.
enum class Tone : std::uint8_t { black, dark, medium, light };
inline constexpr std::array<double, 4> toneInk = {1.0, 0.75, 0.5, 0.25};

struct PaintRect {
  double x, y, width, height;
};

struct PaintLayer {
  std::array<std::vector<PaintRect>, 4> tones;  // by Tone
  bool empty() const;
};

bool isPaintedGlyph(std::uint8_t byte);

// Adds the rectangles of a painted character; other characters add nothing.
void paintGlyph(const PrintedCell& cell, PaintLayer& layer);

}  // namespace catlabel::pdf
