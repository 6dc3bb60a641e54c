#pragma once
// Ending a line that a file was left in: a listing given up part-way, or a
// file that a run appends to and that does not end with a line end.
#include <string_view>

namespace catlabel {

// What ends a line whose last byte this is (-1: no byte at all): nothing
// after a line end or at the start of a file, LF after a lone CR, else CR LF.
inline std::string_view lineEndAfter(int lastByte) {
  if (lastByte < 0 || lastByte == '\n') return {};
  if (lastByte == '\r') return "\n";
  return "\r\n";
}

}  // namespace catlabel
