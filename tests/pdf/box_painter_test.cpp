// Box drawing is painted as lines that reach the cell's edges exactly where
// the character has arms, single or double, so neighbouring cells join.
#include "pdf/box_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <ostream>
#include <string>

#include "pdf/printer_streams.h"

namespace catlabel::pdf {
namespace {

// Paints single code page 437 cells into a fresh PaintLayer and checks the rectangles that
// paintGlyph leaves there, which are kept in one list per tone. Line-drawing glyphs are judged by
// how many distinct lines reach each cell edge, the corner ╔ by which of its rectangles meet, and
// shades and blocks by the exact place of one rectangle. The cells share one place and size, so
// expected coordinates can be written with the same four constants.
constexpr float cellLeft = 100, cellTop = 200, cellWidth = 7.2f, cellHeight = 12;

PrintedCell cellOf(std::uint8_t byte) {
  PrintedCell cell;
  cell.left = cellLeft;
  cell.top = cellTop;
  cell.width = cellWidth;
  cell.height = cellHeight;
  cell.byte = byte;
  return cell;
}

struct EdgeLines {
  int up = 0, down = 0, left = 0, right = 0;
};

// How many separate lines of black touch each edge of the cell.
EdgeLines linesAtEdges(std::uint8_t byte) {
  PaintLayer layer;
  paintGlyph(cellOf(byte), layer);
  std::set<long> up, down, left, right;
  // Positions are compared in hundredths, so 103.6 becomes 10360. Two rectangles that start at the
  // same place count as one line despite rounding noise, while the two strokes of a double line
  // stay apart.
  const auto key = [](double v) { return std::lround(v * 100); };
  for (const PaintRect& r : layer.tones[static_cast<int>(Tone::black)]) {
    // A line is known by its place along the edge it touches: x for the top and bottom, y for the
    // sides. A stroke through the whole cell enters two sets, so ║ gives two lines at the top and
    // two at the bottom. The tolerance is needed because the cell's constants are floats, whose
    // steps near 200 are about 0.000015.
    if (std::abs(r.y - cellTop) < 1e-4) up.insert(key(r.x));
    if (std::abs(r.y + r.height - (cellTop + cellHeight)) < 1e-4) down.insert(key(r.x));
    if (std::abs(r.x - cellLeft) < 1e-4) left.insert(key(r.y));
    if (std::abs(r.x + r.width - (cellLeft + cellWidth)) < 1e-4) right.insert(key(r.y));
    // No rectangle may stick out into a neighbouring cell. These are EXPECT checks because ASSERT
    // needs a function that returns void.
    EXPECT_GE(r.x, cellLeft - 1e-4);
    EXPECT_LE(r.x + r.width, cellLeft + cellWidth + 1e-4);
    EXPECT_GE(r.y, cellTop - 1e-4);
    EXPECT_LE(r.y + r.height, cellTop + cellHeight + 1e-4);
  }
  return {static_cast<int>(up.size()), static_cast<int>(down.size()), static_cast<int>(left.size()),
          static_cast<int>(right.size())};
}

struct BoxCase {
  const char* glyph;
  EdgeLines expected;  // lines at the top, bottom, left and right edges
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BoxCase.
// Failures then show the glyph instead of the struct's raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.glyph; }

// The plain tests below use the same suite name. They don't clash, since the parameterised suite
// is registered under its prefix as AllForty/BoxDrawing.
class BoxDrawing : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxDrawing, ArmsReachTheEdgesWithTheirLines) {
  const std::string byte = testing::cp437(GetParam().glyph);
  // The glyph is written in UTF-8 and must become exactly one byte, or byte[0] would stand for
  // something else.
  ASSERT_EQ(byte.size(), 1u);
  const EdgeLines got = linesAtEdges(static_cast<std::uint8_t>(byte[0]));
  const EdgeLines& want = GetParam().expected;
  EXPECT_EQ(got.up, want.up) << GetParam().glyph;
  EXPECT_EQ(got.down, want.down) << GetParam().glyph;
  EXPECT_EQ(got.left, want.left) << GetParam().glyph;
  EXPECT_EQ(got.right, want.right) << GetParam().glyph;
}

// The glyphs must stay in code page order, because the test name is 179 plus the index: │ is
// Glyph179 and ┌, at index 39, is Glyph218. Test names allow no box characters, hence the number.
// As an example of the counts, ╡ has one line through top and bottom and a double arm to the left:
// 1, 1, 2, 0.
INSTANTIATE_TEST_SUITE_P(
    AllForty, BoxDrawing,
    ::testing::Values(BoxCase{"│", {1, 1, 0, 0}}, BoxCase{"┤", {1, 1, 1, 0}}, BoxCase{"╡", {1, 1, 2, 0}},
                      BoxCase{"╢", {2, 2, 1, 0}}, BoxCase{"╖", {0, 2, 1, 0}}, BoxCase{"╕", {0, 1, 2, 0}},
                      BoxCase{"╣", {2, 2, 2, 0}}, BoxCase{"║", {2, 2, 0, 0}}, BoxCase{"╗", {0, 2, 2, 0}},
                      BoxCase{"╝", {2, 0, 2, 0}}, BoxCase{"╜", {2, 0, 1, 0}}, BoxCase{"╛", {1, 0, 2, 0}},
                      BoxCase{"┐", {0, 1, 1, 0}}, BoxCase{"└", {1, 0, 0, 1}}, BoxCase{"┴", {1, 0, 1, 1}},
                      BoxCase{"┬", {0, 1, 1, 1}}, BoxCase{"├", {1, 1, 0, 1}}, BoxCase{"─", {0, 0, 1, 1}},
                      BoxCase{"┼", {1, 1, 1, 1}}, BoxCase{"╞", {1, 1, 0, 2}}, BoxCase{"╟", {2, 2, 0, 1}},
                      BoxCase{"╚", {2, 0, 0, 2}}, BoxCase{"╔", {0, 2, 0, 2}}, BoxCase{"╩", {2, 0, 2, 2}},
                      BoxCase{"╦", {0, 2, 2, 2}}, BoxCase{"╠", {2, 2, 0, 2}}, BoxCase{"═", {0, 0, 2, 2}},
                      BoxCase{"╬", {2, 2, 2, 2}}, BoxCase{"╧", {1, 0, 2, 2}}, BoxCase{"╨", {2, 0, 1, 1}},
                      BoxCase{"╤", {0, 1, 2, 2}}, BoxCase{"╥", {0, 2, 1, 1}}, BoxCase{"╙", {2, 0, 0, 1}},
                      BoxCase{"╘", {1, 0, 0, 2}}, BoxCase{"╒", {0, 1, 0, 2}}, BoxCase{"╓", {0, 2, 0, 1}},
                      BoxCase{"╫", {2, 2, 1, 1}}, BoxCase{"╪", {1, 1, 2, 2}}, BoxCase{"┘", {1, 0, 1, 0}},
                      BoxCase{"┌", {0, 1, 0, 1}}),
    [](const ::testing::TestParamInfo<BoxCase>& testCase) { return "Glyph" + std::to_string(179 + testCase.index); });

// Where two lines of a corner meet, they overlap, so the corner is closed.
bool touches(const PaintRect& a, const PaintRect& b) {
  // The comparisons include equality, so rectangles that merely share an edge count as touching.
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

TEST(BoxDrawing, DoubleCornersCloseOnBothLines) {
  PaintLayer layer;
  paintGlyph(cellOf(201), layer);  // ╔
  const std::vector<PaintRect>& lines = layer.tones[static_cast<int>(Tone::black)];
  // Two horizontal and two vertical strokes are expected, which makes six pairs to compare, each
  // taken once by the loops below.
  ASSERT_EQ(lines.size(), 4u);
  int meetings = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = i + 1; j < lines.size(); ++j) meetings += touches(lines[i], lines[j]) ? 1 : 0;
  EXPECT_EQ(meetings, 2);  // the outer pair and the inner pair, and nothing crosses
}

TEST(BoxDrawing, ShadesAndBlocksFillTheirPartOfTheCell) {
  const struct {
    std::uint8_t byte;
    Tone tone;
    PaintRect rect;
  } cases[] = {
      {176, Tone::light, {cellLeft, cellTop, cellWidth, cellHeight}},
      {177, Tone::medium, {cellLeft, cellTop, cellWidth, cellHeight}},
      {178, Tone::dark, {cellLeft, cellTop, cellWidth, cellHeight}},
      {219, Tone::black, {cellLeft, cellTop, cellWidth, cellHeight}},
      {220, Tone::black, {cellLeft, cellTop + cellHeight / 2, cellWidth, cellHeight / 2}},
      {221, Tone::black, {cellLeft, cellTop, cellWidth / 2, cellHeight}},
      {222, Tone::black, {cellLeft + cellWidth / 2, cellTop, cellWidth / 2, cellHeight}},
      {223, Tone::black, {cellLeft, cellTop, cellWidth, cellHeight / 2}},
  };
  // Half blocks split the cell at its middle: 220 starts at 206 and is 6 high, 222 starts at 103.6
  // and is 3.6 wide.
  for (const auto& c : cases) {
    PaintLayer layer;
    paintGlyph(cellOf(c.byte), layer);
    const std::vector<PaintRect>& rects = layer.tones[static_cast<int>(c.tone)];
    // This must be an ASSERT, as rects[0] is read next. The byte is printed as an int because a
    // uint8_t would be streamed as a character.
    ASSERT_EQ(rects.size(), 1u) << int(c.byte);
    EXPECT_NEAR(rects[0].x, c.rect.x, 1e-4);
    EXPECT_NEAR(rects[0].y, c.rect.y, 1e-4);
    EXPECT_NEAR(rects[0].width, c.rect.width, 1e-4);
    EXPECT_NEAR(rects[0].height, c.rect.height, 1e-4);
  }
  // A letter must add nothing to the layer, which holds only what is painted as rectangles.
  PaintLayer letters;
  paintGlyph(cellOf('A'), letters);
  EXPECT_TRUE(letters.empty());
}

}  // namespace
}  // namespace catlabel::pdf
