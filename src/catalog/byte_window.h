#pragma once
// A block of a ByteSource held in memory. The archive readers look at single
// bytes at arbitrary positions and search byte by byte; the window turns that
// into a few large reads, so the source never sees a call per byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io/byte_source.h"

namespace catlabel {

class ByteWindow {
 public:
  static constexpr std::size_t blockSize = 64 * 1024;

  explicit ByteWindow(ByteSource& source);

  std::int64_t length() const { return length_; }

  // The byte at the 0-based position, or -1 outside the source.
  int byteAt(std::int64_t position);

  // Up to count bytes (count <= blockSize / 2) from the position; fewer at the
  // end of the source, none outside it.
  std::string_view bytesAt(std::int64_t position, std::size_t count);

  // The first position at or after from holding value, or -1 when there is none.
  std::int64_t find(std::int64_t from, unsigned char value);
  // The last position at or before from holding value, or -1 when there is none.
  std::int64_t findBack(std::int64_t from, unsigned char value);

 private:
  bool holds(std::int64_t position, std::size_t count) const;
  // Loads the block so that it holds [position, position + count), placed
  // behind the position when a backward walk asked for it.
  void loadAround(std::int64_t position, std::size_t count);

  ByteSource& source_;
  std::int64_t length_;
  std::string block_;
  std::int64_t blockStart_ = 0;
};

}  // namespace catlabel
