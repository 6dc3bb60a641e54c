#include "catalog/byte_window.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace catlabel {

ByteWindow::ByteWindow(ByteSource& source)
    : source_(source),
      length_(static_cast<std::int64_t>(
          std::min<std::uint64_t>(source.length(), std::numeric_limits<std::int64_t>::max() / 2))) {}

bool ByteWindow::holds(std::int64_t position, std::size_t count) const {
  const auto end = blockStart_ + static_cast<std::int64_t>(block_.size());
  return position >= blockStart_ && position + static_cast<std::int64_t>(count) <= end;
}

void ByteWindow::loadAround(std::int64_t position, std::size_t count) {
  const bool backward = !block_.empty() && position < blockStart_;
  std::int64_t start = position;
  if (backward) start = position + static_cast<std::int64_t>(count) - static_cast<std::int64_t>(blockSize);
  start = std::max<std::int64_t>(start, 0);
  block_.resize(static_cast<std::size_t>(std::min<std::int64_t>(blockSize, length_ - start)));
  source_.seek(static_cast<std::uint64_t>(start));
  block_.resize(source_.read(block_.data(), block_.size()));
  blockStart_ = start;
}

int ByteWindow::byteAt(std::int64_t position) {
  if (position < 0 || position >= length_) return -1;
  if (!holds(position, 1)) loadAround(position, 1);
  if (!holds(position, 1)) return -1;
  return static_cast<unsigned char>(block_[static_cast<std::size_t>(position - blockStart_)]);
}

std::string_view ByteWindow::bytesAt(std::int64_t position, std::size_t count) {
  if (position < 0 || position >= length_) return {};
  count = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(count), length_ - position));
  if (!holds(position, count)) loadAround(position, count);
  const auto offset = position - blockStart_;
  if (offset < 0 || offset >= static_cast<std::int64_t>(block_.size())) return {};
  return std::string_view(block_).substr(static_cast<std::size_t>(offset), count);
}

std::int64_t ByteWindow::find(std::int64_t from, unsigned char value) {
  for (std::int64_t position = std::max<std::int64_t>(from, 0); position < length_;) {
    if (!holds(position, 1)) loadAround(position, 1);
    if (!holds(position, 1)) return -1;  // the source held less than it claimed
    const auto offset = static_cast<std::size_t>(position - blockStart_);
    const void* hit = std::memchr(block_.data() + offset, value, block_.size() - offset);
    if (hit) return blockStart_ + (static_cast<const char*>(hit) - block_.data());
    position = blockStart_ + static_cast<std::int64_t>(block_.size());
  }
  return -1;
}

std::int64_t ByteWindow::findBack(std::int64_t from, unsigned char value) {
  for (std::int64_t position = std::min(from, length_ - 1); position >= 0;) {
    if (!holds(position, 1)) loadAround(position, 1);
    if (!holds(position, 1)) return -1;
    const auto offset = static_cast<std::size_t>(position - blockStart_);
    const void* hit = memrchr(block_.data(), value, offset + 1);
    if (hit) return blockStart_ + (static_cast<const char*>(hit) - block_.data());
    position = blockStart_ - 1;
  }
  return -1;
}

}  // namespace catlabel
