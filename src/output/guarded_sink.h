#pragma once
// A sink whose writes run at a step under the error handler: a write that
// fails part-way is retried from the first byte that did not get out.
#include <cstdint>

#include "core/steps.h"
#include "platform/byte_sink.h"

namespace catlabel {

struct Program;

class GuardedSink : public ByteSink {
 public:
  GuardedSink(Program& program, ByteSink& inner, Step step) : program_(program), inner_(inner), step_(step) {}
  // Takes every byte, or unwinds as the handler decides.
  std::size_t writeSome(std::string_view bytes) override;

  // What the inner sink took, also of a write that was given up part-way,
  // and the last byte of it (-1 before the first).
  std::uint64_t bytesTaken() const { return taken_; }
  int lastByte() const { return lastByte_; }

 private:
  Program& program_;
  ByteSink& inner_;
  Step step_;
  std::uint64_t taken_ = 0;
  int lastByte_ = -1;
};

}  // namespace catlabel
