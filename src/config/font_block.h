#pragma once
// What a soft font download sends to a laser printer, byte for byte.
#include <string>
#include <string_view>

namespace catlabel {

// Sent first, on its own: ESC "E" and a line end.
inline constexpr std::string_view printerReset = "\x1B" "E\r\n";
// The block goes in one write of at most 32767 bytes, so a font file may
// hold at most that less the 22 bytes of commands around it.
inline constexpr std::size_t maxPrinterBlock = 32767;
inline constexpr std::size_t fontCommandBytes = 22;
inline constexpr std::size_t maxFontFileBytes = maxPrinterBlock - fontCommandBytes;
// A shorter file cannot hold a font header.
inline constexpr std::size_t minFontFileBytes = 6;

// "7" and the last digit of the selection: 1 gives "71", 10 gives "70".
std::string fontId(int fontSelection);

// The font number, the font data, then the font number again, "make it
// permanent" and "select it": ESC "*c" id "D", data, ESC "*c" id "D",
// ESC "*c5F", ESC "(" id "X".
std::string fontBlock(std::string_view fontId, std::string_view fontData);

}  // namespace catlabel
