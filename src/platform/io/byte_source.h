#pragma once
// A positioned, buffered source of bytes: what the archive readers read.
#include <cstdint>
#include <string>

namespace catlabel {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t length() const = 0;
  virtual std::uint64_t position() const = 0;
  // Positions past the end are allowed; reads there return nothing.
  virtual void seek(std::uint64_t position) = 0;
  // Up to count bytes from the position; fewer at the end of the data.
  virtual std::size_t read(void* buffer, std::size_t count) = 0;
  // One byte, or -1 at the end.
  virtual int readByte() = 0;
};

// Bytes held in memory (tests, small fixtures).
class MemoryByteSource : public ByteSource {
 public:
  explicit MemoryByteSource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t length() const override { return bytes_.size(); }
  std::uint64_t position() const override { return position_; }
  void seek(std::uint64_t position) override { position_ = position; }
  std::size_t read(void* buffer, std::size_t count) override {
    if (position_ >= bytes_.size()) return 0;
    std::size_t available = bytes_.size() - position_;
    if (count > available) count = available;
    bytes_.copy(static_cast<char*>(buffer), count, position_);
    position_ += count;
    return count;
  }
  int readByte() override {
    return position_ < bytes_.size() ? static_cast<unsigned char>(bytes_[position_++]) : -1;
  }

 private:
  std::string bytes_;
  std::uint64_t position_ = 0;
};

}  // namespace catlabel
