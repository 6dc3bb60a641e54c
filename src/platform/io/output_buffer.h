#pragma once
// Buffered writes: bytes are held and go out in large writes, so that a
// listing costs a few writes instead of several per line. Every buffer
// belongs to the program's pending output, which is flushed whole before the
// program waits for a key or shows an error box: the user is never asked
// anything while bytes are held back.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/byte_sink.h"

namespace catlabel {

class OutputBuffer;

// The buffers that hold bytes now.
class PendingOutput {
 public:
  // Sends what every buffer holds. A buffer that is being flushed already
  // (the wait or box is about its own failure) is left to that flush.
  void flush();

 private:
  friend class OutputBuffer;
  std::vector<OutputBuffer*> buffers_;
};

class OutputBuffer : public ByteSink {
 public:
  static constexpr std::size_t capacity = 64 * 1024;

  OutputBuffer(ByteSink& inner, PendingOutput& pending);
  // What was not flushed is dropped: a run given up ends where its output
  // got out.
  ~OutputBuffer() override;
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // Takes every byte; a full buffer is flushed first, so that a failure of
  // that flush leaves these bytes untaken.
  std::size_t writeSome(std::string_view bytes) override;
  // Sends what the buffer holds through the inner sink. A failure part-way
  // keeps the bytes that did not get out, and the next flush sends those:
  // nothing is sent twice and nothing is lost.
  void flush();
  bool empty() const { return sent_ == held_.size(); }

 private:
  ByteSink& inner_;
  PendingOutput& pending_;
  std::string held_;
  std::size_t sent_ = 0;  // the bytes at the front of held_ that got out
  bool flushing_ = false;
};

}  // namespace catlabel
