#include "platform/io/cp437.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

std::string bytesFrom(int first, int last) {
  std::string text;
  for (int byte = first; byte <= last; ++byte) text += static_cast<char>(byte);
  return text;
}

// The whole code page, as a terminal must show it (UTF-8).
TEST(Cp437, EveryByteHasItsGlyph) {
  struct Case { int first, last; const char* glyphs; };
  const Case cases[] = {
      {0, 31, " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"},
      {32, 126, " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"},
      {127, 127, "⌂"},
      {128, 175, "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"},
      {176, 223, "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"},
      {224, 255, "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437ToUtf8(bytesFrom(c.first, c.last)), c.glyphs) << c.first;
}

TEST(Cp437, OutputNeverContainsAControlCode) {
  const std::string all = cp437ToUtf8(bytesFrom(0, 255));
  for (char byte : all) {
    const auto value = static_cast<unsigned char>(byte);
    EXPECT_TRUE(value >= 0x20 && value != 0x7F) << int(value);
  }
}

TEST(Cp437, TypedCharactersBecomeTheirBytes) {
  struct Case { char32_t typed; std::optional<std::uint8_t> byte; };
  const Case cases[] = {
      {U'a', 'a'},           {U'~', '~'},         {U' ', ' '},
      {U'\u00BD', 0xAB},     {U'\u00BC', 0xAC},   {U'\u00E9', 0x82},  // ½ ¼ é
      {U'\u2550', 0xCD},     {U'\u00A0', 0xFF},   {U'\u00DF', 0xE1},  // ═ nbsp ß
      {U'\u03B2', 0xE1},     {U'\u03BC', 0xE6},   {U'\u2126', 0xEA},  // β μ Ω look-alikes
      {U'\u2192', {}},       {U'\u2666', {}},     {U'\u2302', {}},    // pictures of control bytes
      {U'\x7F', {}},         {U'\x1B', {}},       {U'\u20AC', {}},    // DEL, ESC, € (not in the page)
      {U'\U0001F600', {}},
  };
  for (const Case& c : cases) EXPECT_EQ(unicodeToCp437(c.typed), c.byte) << static_cast<unsigned>(c.typed);
}

TEST(Cp437, EveryUpperHalfGlyphTypesBackToItsByte) {
  for (int byte = 128; byte <= 255; ++byte)
    EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(byte))), byte);
}

}  // namespace
}  // namespace catlabel
