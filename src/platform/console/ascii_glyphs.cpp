#include "platform/console/ascii_glyphs.h"

#include <array>

namespace catlabel {

namespace {

// Bytes 0 to 31: the pictures of the control codes.
constexpr std::array<char, 32> controlGlyphs = {
    ' ', 'o', 'o', '*', '*', '*', '*', '*', '#', 'o', '#', '*', '*', '*', '*', '*',  // blank, faces, suits, bullets
    '>', '<', '|', '!', 'P', 'S', '_', '|', '^', 'v', '>', '<', 'L', '-', '^', 'v',  // triangles, arrows
};

// Bytes 128 to 255, sixteen to a line.
constexpr char upperGlyphs[] =
    "CueaaaaceeeiiiAA"   // 128 accented letters
    "EaAooouuyOUcLYPf"   // 144 more letters, currency
    "aiounNao?--//!<>"   // 160 letters, signs, one half, one quarter, quotes
    "###|++++++|+++++"   // 176 shades, box drawing
    "++++-++++++++=++"   // 192 box drawing
    "+++++++++++#_##-"   // 208 box drawing, blocks
    "aBGpSsutFOOd8fen"   // 224 Greek letters, infinity
    "=+><()/~o..vn2# ";  // 240 maths signs, degree, square, non-breaking space

}  // namespace

char asciiGlyph(std::uint8_t byte) {
  if (byte < 32) return controlGlyphs[byte];
  if (byte == 127) return '^';  // the house
  if (byte < 128) return static_cast<char>(byte);
  return upperGlyphs[byte - 128];
}

}  // namespace catlabel
