#pragma once
// The printer strings of the program, written out by hand for test streams:
// the label placer's setups and rows, the default laser commands, the title
// emphasis, and text in code page 437.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io/cp437.h"

namespace catlabel::pdf::testing {

inline const std::string esc = "\x1b";
inline const std::string lineEnd = "\r\n";

inline const std::string laserSmallSetup =
    esc + "(10U" + esc + "(s0P" + esc + "(s16.66h8.5V" + esc + "&l0O" + esc + "&l0E" + esc + "&l8D" + esc + "&a";
inline const std::string laserLargeSetup =
    esc + "(10U" + esc + "(s0P" + esc + "(s10.00h12.0V" + esc + "&l0O" + esc + "&l0E" + esc + "&l6D" + esc + "&a";
inline constexpr std::array<int, 3> sheetRows5196 = {10, 34, 58};
inline constexpr std::array<int, 6> sheetRows5197At6 = {6, 15, 24, 33, 42, 51};
inline constexpr std::array<int, 6> sheetRows5197At8 = {8, 20, 32, 44, 56, 68};

inline const std::string laserTitleOn = esc + "(s1s7B";
inline const std::string laserTitleOff = esc + "(s0s0B";

// Laser commands 1 to 7 of the default set, joined, for a normal, a
// compressed and a page format.
inline const std::string laserBeforeNormal = esc + "E" + esc + "(10U" + esc + "(s0P" + esc + "(s10.00h12.0V" + esc +
                                             "&l0O" + esc + "&l0E" + esc + "&l6D" + esc + "&a0l1R";
inline const std::string laserBeforeCompressed = esc + "E" + esc + "(10U" + esc + "(s0P" + esc + "(s16.66h8.5V" +
                                                 esc + "&l0O" + esc + "&l0E" + esc + "&l8D" + esc + "&a0l1R";
inline const std::string laserBeforePage = esc + "E" + esc + "(10U" + esc + "(s0P" + esc + "(s10.00h12.0V" + esc +
                                           "&l0O" + esc + "&l2E" + esc + "&l6D" + esc + "&a0l1R";
inline const std::string laserReset = esc + "E";

// The non-laser default codes: Compressed ON, 8 lines per inch; Compressed OFF, 6 lines per inch.
inline const std::string nonLaserBefore = std::string("\x0f") + esc + "0";
inline const std::string nonLaserAfter = std::string("\x12") + esc + "2";

// Code page 437 bytes of a text written in UTF-8 ("┌──┐").
inline std::string cp437(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    out += static_cast<char>(unicodeToCp437(code).value_or('?'));
  }
  return out;
}

}  // namespace catlabel::pdf::testing
