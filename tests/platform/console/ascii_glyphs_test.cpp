/*
 * Checks the mapping from screen bytes to plain ASCII twice: over the whole byte range for
 * printable results, then on chosen bytes for the right look-alike.
 */
#include "platform/console/ascii_glyphs.h"

#include <gtest/gtest.h>

#include <string>

namespace catlabel {
namespace {

TEST(AsciiGlyphs, EveryByteBecomesPrintableAsciiAndAsciiStaysItself) {
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
  // end.
  for (int byte = 0; byte < 256; ++byte) {
    const char glyph = asciiGlyph(static_cast<std::uint8_t>(byte));
    EXPECT_GE(glyph, 32) << byte;
    EXPECT_LE(glyph, 126) << byte;
    if (byte >= 32 && byte <= 126) {
      EXPECT_EQ(glyph, static_cast<char>(byte)) << byte;
    }
  }
  // Byte 0 is checked here because the strings in the next test end at their first zero byte.
  EXPECT_EQ(asciiGlyph(0), ' ');
}

TEST(AsciiGlyphs, LookAlikesKeepTheirMeaning) {
  struct Case { const char* bytes; const char* shown; };
  const Case cases[] = {
      {"\xDA\xC4\xC2\xBF\xB3\xC3\xC5\xB4\xC0\xC1\xD9", "+-++|++++++"},
      {"\xC9\xCD\xBB\xBA\xC7\xC4\xB6\xCC\xCD\xB9", "+=+|+-++=+"},  // the border styles
      {"\xB0\xB1\xB2\xDB\xDC", "####_"},                           // shades, blocks, the panel's edge
      {"\x18\x19\x1A\x1B\x10\x11\x1E\x1F", "^v><><^v"},             // arrows and pointers
      {"\x82\x85\x87\x94\x9A\xA4", "eacoUn"},                       // accented letters
      {"\xAB\xAC\xF8\xF1\x04", "//o+*"},                            // one half, one quarter, degree, plus-minus, diamond
  };
  for (const Case& c : cases) {
    std::string shown;
    // The cast turns a char that may be negative into its byte value, 218 for \xDA.
    for (const char* at = c.bytes; *at != '\0'; ++at) shown += asciiGlyph(static_cast<std::uint8_t>(*at));
    EXPECT_EQ(shown, c.shown) << c.shown;
  }
}

}  // namespace
}  // namespace catlabel
