#pragma once
// A write to a non-blocking descriptor that waits a bounded time for room:
// the printer ports must never hang the program on a target that stopped
// taking bytes.
#include <cstddef>
#include <string_view>

namespace catlabel {

struct BoundedWrite {
  std::size_t taken = 0;  // at least one byte when error is 0
  int error = 0;          // the errno of the failure; ETIMEDOUT when nothing went in time
};

BoundedWrite writeWithin(int fd, std::string_view bytes, double seconds);

}  // namespace catlabel
