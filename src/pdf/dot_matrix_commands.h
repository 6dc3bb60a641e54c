#pragma once
// The ESC commands of dot-matrix printers (Epson ESC/P, whose common codes
// IBM-compatible printers share) and the bytes that follow each, so that a
// command the renderer does not act on is skipped whole and none of its
// bytes is printed.
#include <cstddef>
#include <cstdint>

namespace catlabel::pdf {

enum class ArgumentShape : std::uint8_t {
  fixed,          // `count` bytes
  pageLength,     // ESC C n, or ESC C 0 n in inches
  bitImage,       // n1 n2, then n1 + 256 n2 bytes
  bitImageModed,  // m n1 n2, then n1 + 256 n2 columns of the mode's bytes
  bitImageNine,   // m n1 n2, then two bytes a column
  extended,       // c nL nH, then nL + 256 nH bytes
  nulTerminated,  // `count` bytes, then up to 32 more ending with a 0
};

struct DotMatrixCommand {
  std::uint8_t code;
  ArgumentShape shape;
  std::uint8_t count;
};

// Nothing for a code that no table entry has.
const DotMatrixCommand* findDotMatrixCommand(std::uint8_t code);

// How many bytes follow the fixed arguments; `args` holds those arguments.
std::size_t dotMatrixDataLength(const DotMatrixCommand& command, const std::uint8_t* args);

// The number of fixed argument bytes, which for ESC C depends on the first.
std::size_t dotMatrixArgumentCount(const DotMatrixCommand& command, const std::uint8_t* args, std::size_t have);

}  // namespace catlabel::pdf
