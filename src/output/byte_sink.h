#pragma once
// Where a column output sends its bytes: the report file or the printer port.
#include <string>
#include <string_view>

namespace catlabel {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void write(std::string_view bytes) = 0;
};

// Collects the bytes (tests, and anything that wants the text first).
class StringSink : public ByteSink {
 public:
  void write(std::string_view bytes) override { bytes_ += bytes; }
  const std::string& bytes() const { return bytes_; }
  void clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

}  // namespace catlabel
