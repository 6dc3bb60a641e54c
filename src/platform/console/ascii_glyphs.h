#pragma once
// Code page 437 for a terminal whose character set is not UTF-8: every byte
// becomes a printable ASCII look-alike (box drawing + - |, shades #, arrows
// < > ^ v, accented letters their base letter). Only the terminal uses it;
// files and printers keep the code page's own bytes.
#include <cstdint>

namespace catlabel {

// A byte from 32 to 126 for every cell byte; 0 is a blank.
char asciiGlyph(std::uint8_t byte);

}  // namespace catlabel
