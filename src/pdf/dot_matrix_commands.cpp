#include "pdf/dot_matrix_commands.h"

#include <algorithm>
#include <array>

namespace catlabel::pdf {

namespace {

using enum ArgumentShape;

constexpr auto commands = std::to_array<DotMatrixCommand>({
    // Line spacing and paper movement.
    {'0', fixed, 0}, {'1', fixed, 0}, {'2', fixed, 0}, {'3', fixed, 1}, {'A', fixed, 1},
    {'+', fixed, 1}, {'J', fixed, 1}, {'j', fixed, 1}, {'C', pageLength, 1}, {'N', fixed, 1},
    {'O', fixed, 0}, {'B', nulTerminated, 0}, {'b', nulTerminated, 1}, {'/', fixed, 1},
    {'e', fixed, 2}, {'f', fixed, 2}, {'c', fixed, 2},
    // Pitch, margins and horizontal position.
    {'P', fixed, 0}, {'M', fixed, 0}, {'g', fixed, 0}, {15, fixed, 0}, {14, fixed, 0},
    {'W', fixed, 1}, {'p', fixed, 1}, {' ', fixed, 1}, {'l', fixed, 1}, {'Q', fixed, 1},
    {'$', fixed, 2}, {'\\', fixed, 2}, {'D', nulTerminated, 0}, {'a', fixed, 1}, {'X', fixed, 3},
    // Type style.
    {'E', fixed, 0}, {'F', fixed, 0}, {'G', fixed, 0}, {'H', fixed, 0}, {'4', fixed, 0},
    {'5', fixed, 0}, {'-', fixed, 1}, {'!', fixed, 1}, {'S', fixed, 1}, {'T', fixed, 0},
    {'w', fixed, 1}, {'x', fixed, 1}, {'k', fixed, 1}, {'q', fixed, 1}, {'r', fixed, 1},
    {'h', fixed, 1}, {'%', fixed, 1}, {':', fixed, 3}, {'R', fixed, 1}, {'t', fixed, 1},
    {'6', fixed, 0}, {'7', fixed, 0}, {'I', fixed, 1}, {'m', fixed, 1},
    // Graphics.
    {'K', bitImage, 2}, {'L', bitImage, 2}, {'Y', bitImage, 2}, {'Z', bitImage, 2},
    {'*', bitImageModed, 3}, {'^', bitImageNine, 3}, {'?', fixed, 2}, {'(', extended, 3},
    // Printer control.
    {'@', fixed, 0}, {'<', fixed, 0}, {'U', fixed, 1}, {'8', fixed, 0}, {'9', fixed, 0},
    {'#', fixed, 0}, {'=', fixed, 0}, {'>', fixed, 0}, {25, fixed, 1}, {'s', fixed, 1},
    {'i', fixed, 1},
});

std::size_t word(const std::uint8_t* bytes) { return bytes[0] + 256u * bytes[1]; }

// Bytes a column of ESC * graphics by its density mode: 8-dot, 24-dot, 48-dot.
std::size_t bytesPerColumn(std::uint8_t mode) {
  if (mode >= 64) return 6;
  if (mode >= 32) return 3;
  return 1;
}

}  // namespace

const DotMatrixCommand* findDotMatrixCommand(std::uint8_t code) {
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [code](const DotMatrixCommand& command) { return command.code == code; });
  return found == commands.end() ? nullptr : &*found;
}

std::size_t dotMatrixArgumentCount(const DotMatrixCommand& command, const std::uint8_t* args, std::size_t have) {
  if (command.shape == pageLength && have >= 1 && args[0] == 0) return 2;
  return command.count;
}

std::size_t dotMatrixDataLength(const DotMatrixCommand& command, const std::uint8_t* args) {
  switch (command.shape) {
    case bitImage: return word(args);
    case bitImageModed: return word(args + 1) * bytesPerColumn(args[0]);
    case bitImageNine: return word(args + 1) * 2;
    case extended: return word(args + 1);
    default: return 0;
  }
}

}  // namespace catlabel::pdf
