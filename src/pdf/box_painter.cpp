#include "pdf/box_painter.h"

#include <algorithm>

namespace catlabel::pdf {

namespace {

// The arms of a box-drawing character: 0 none, 1 single, 2 double line.
struct Arms {
  std::uint8_t up, down, left, right;
};

constexpr std::uint8_t firstBoxCharacter = 179;
constexpr std::array<Arms, 40> boxArms = {{
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0},  // │ ┤ ╡ ╢ ╖
    {0, 1, 2, 0}, {2, 2, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0},  // ╕ ╣ ║ ╗ ╝
    {2, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1},  // ╜ ╛ ┐ └ ┴
    {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 2},  // ┬ ├ ─ ┼ ╞
    {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2}, {0, 2, 2, 2},  // ╟ ╚ ╔ ╩ ╦
    {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1},  // ╠ ═ ╬ ╧ ╨
    {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2},  // ╤ ╥ ╙ ╘ ╒
    {0, 2, 0, 1}, {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},  // ╓ ╫ ╪ ┘ ┌
}};

bool isBoxCharacter(std::uint8_t byte) { return byte >= firstBoxCharacter && byte < firstBoxCharacter + boxArms.size(); }

// One axis of an arm: its lines run from the cell's edge to an end near the
// centre. `toward` is +1 when the arm points to growing coordinates.
struct ArmEnd {
  double centre, gap;
  int toward;
  // Where a line of the arm ends, given the perpendicular arms on the line's
  // own side and on the other side, and whether the opposite arm exists.
  double lineEnd(std::uint8_t weight, std::uint8_t sameSide, std::uint8_t otherSide, bool opposite) const {
    const double inner = centre + toward * gap;  // stops before the crossing line
    const double outer = centre - toward * gap;  // reaches the far crossing line
    if (weight == 2 || !opposite) {
      const bool bothDouble = sameSide == 2 && otherSide == 2;
      if (weight == 1) return bothDouble ? inner : (sameSide == 2 || otherSide == 2) ? outer : centre;
      if (sameSide == 2) return inner;
      if (otherSide == 2) return outer;
    }
    return centre;
  }
};

class BoxCell {
 public:
  BoxCell(const PrintedCell& cell, std::vector<PaintRect>& out) : out_(out) {
    left_ = cell.left;
    top_ = cell.top;
    right_ = cell.left + cell.width;
    bottom_ = cell.top + cell.height;
    const double base = std::min(cell.width, cell.height);
    thickness_ = std::clamp(0.1 * base, 0.2, 0.6);
    gap_ = std::clamp(0.2 * base, thickness_, 2.0);
  }

  void draw(const Arms& a) {
    const double cx = (left_ + right_) / 2, cy = (top_ + bottom_) / 2;
    const ArmEnd upEnd{cy, gap_, -1}, downEnd{cy, gap_, 1}, leftEnd{cx, gap_, -1}, rightEnd{cx, gap_, 1};
    for (const int side : {-1, 1}) {  // the left or upper line, then the right or lower one
      const std::uint8_t sameH = side < 0 ? a.left : a.right, otherH = side < 0 ? a.right : a.left;
      const std::uint8_t sameV = side < 0 ? a.up : a.down, otherV = side < 0 ? a.down : a.up;
      if (a.up) vertical(cx, side, a.up, top_, upEnd.lineEnd(a.up, sameH, otherH, a.down != 0));
      if (a.down) vertical(cx, side, a.down, bottom_, downEnd.lineEnd(a.down, sameH, otherH, a.up != 0));
      if (a.left) horizontal(cy, side, a.left, left_, leftEnd.lineEnd(a.left, sameV, otherV, a.right != 0));
      if (a.right) horizontal(cy, side, a.right, right_, rightEnd.lineEnd(a.right, sameV, otherV, a.left != 0));
    }
  }

 private:
  // A single line is drawn once (for the first side), a double one per side.
  void vertical(double cx, int side, std::uint8_t weight, double edge, double end) {
    if (weight == 1 && side > 0) return;
    const double x = weight == 1 ? cx : cx + side * gap_;
    const double from = std::min(edge, end) - (end < edge ? thickness_ / 2 : 0);
    const double to = std::max(edge, end) + (end > edge ? thickness_ / 2 : 0);
    out_.push_back({x - thickness_ / 2, from, thickness_, to - from});
  }

  void horizontal(double cy, int side, std::uint8_t weight, double edge, double end) {
    if (weight == 1 && side > 0) return;
    const double y = weight == 1 ? cy : cy + side * gap_;
    const double from = std::min(edge, end) - (end < edge ? thickness_ / 2 : 0);
    const double to = std::max(edge, end) + (end > edge ? thickness_ / 2 : 0);
    out_.push_back({from, y - thickness_ / 2, to - from, thickness_});
  }

  std::vector<PaintRect>& out_;
  double left_, top_, right_, bottom_, thickness_, gap_;
};

void block(const PrintedCell& cell, std::uint8_t byte, PaintLayer& layer) {
  const double w = cell.width, h = cell.height;
  std::vector<PaintRect>& black = layer.tones[static_cast<int>(Tone::black)];
  switch (byte) {
    case 176: layer.tones[static_cast<int>(Tone::light)].push_back({cell.left, cell.top, w, h}); return;
    case 177: layer.tones[static_cast<int>(Tone::medium)].push_back({cell.left, cell.top, w, h}); return;
    case 178: layer.tones[static_cast<int>(Tone::dark)].push_back({cell.left, cell.top, w, h}); return;
    case 219: black.push_back({cell.left, cell.top, w, h}); return;
    case 220: black.push_back({cell.left, cell.top + h / 2, w, h / 2}); return;
    case 221: black.push_back({cell.left, cell.top, w / 2, h}); return;
    case 222: black.push_back({cell.left + w / 2, cell.top, w / 2, h}); return;
    case 223: black.push_back({cell.left, cell.top, w, h / 2}); return;
    default: return;
  }
}

}  // namespace

bool PaintLayer::empty() const {
  return std::all_of(tones.begin(), tones.end(), [](const std::vector<PaintRect>& rects) { return rects.empty(); });
}

bool isPaintedGlyph(std::uint8_t byte) { return (byte >= 176 && byte <= 223); }

void paintGlyph(const PrintedCell& cell, PaintLayer& layer) {
  if (isBoxCharacter(cell.byte)) {
    BoxCell(cell, layer.tones[static_cast<int>(Tone::black)]).draw(boxArms[cell.byte - firstBoxCharacter]);
  } else {
    block(cell, cell.byte, layer);
  }
}

}  // namespace catlabel::pdf
