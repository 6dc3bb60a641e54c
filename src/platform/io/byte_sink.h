#pragma once
// Where bytes go: a file, a printer port, a buffer. A sink reports how much
// of a write it took, so that a write retried after a fault goes on after
// the bytes that got out: nothing is lost, nothing is sent twice.
#include <string>
#include <string_view>

namespace catlabel {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Takes the bytes, or a first part of them, and returns how many it took
  // (at least one of a non-empty write). When it can take none, it throws
  // IoError.
  virtual std::size_t writeSome(std::string_view bytes) = 0;
};

// Writes every byte. A failure throws; what got out before it is not told,
// so a caller that retries goes through a sink that keeps count.
inline void writeAll(ByteSink& sink, std::string_view bytes) {
  while (!bytes.empty()) bytes.remove_prefix(sink.writeSome(bytes));
}

// Collects the bytes (tests, and anything that wants the text first).
class StringSink : public ByteSink {
 public:
  std::size_t writeSome(std::string_view bytes) override {
    bytes_ += bytes;
    return bytes.size();
  }
  const std::string& bytes() const { return bytes_; }
  void clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

}  // namespace catlabel
