#pragma once
// The sheet sizes a LaserJet selects by number (ESC "&l" # "A"), in points.
#include <array>
#include <cmath>
#include <optional>

namespace catlabel {

struct PclPaper {
  int code;
  double width, height;
};

inline constexpr double paperMillimetre = 72.0 / 25.4;
inline constexpr std::array<PclPaper, 6> pclPapers{{
    {1, 7.25 * 72, 10.5 * 72},                                  // executive
    {2, 8.5 * 72, 11 * 72},                                     // letter
    {3, 8.5 * 72, 14 * 72},                                     // legal
    {25, 148 * paperMillimetre, 210 * paperMillimetre},         // A5
    {26, 210 * paperMillimetre, 297 * paperMillimetre},         // A4
    {27, 297 * paperMillimetre, 420 * paperMillimetre},         // A3
}};

inline std::optional<PclPaper> pclPaperByCode(int code) {
  for (const PclPaper& paper : pclPapers)
    if (paper.code == code) return paper;
  return std::nullopt;
}

// The paper of that size, within a point either way.
inline std::optional<PclPaper> pclPaperOfSize(double width, double height) {
  for (const PclPaper& paper : pclPapers)
    if (std::fabs(paper.width - width) < 1 && std::fabs(paper.height - height) < 1) return paper;
  return std::nullopt;
}

}  // namespace catlabel
