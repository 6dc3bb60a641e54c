#pragma once
// A sink whose writes run at a step under the error handler: a write that
// fails part-way is retried from the first byte that did not get out.
#include "core/steps.h"
#include "platform/io/byte_sink.h"

namespace catlabel {

struct Program;

class GuardedSink : public ByteSink {
 public:
  GuardedSink(Program& program, ByteSink& inner, Step step) : program_(program), inner_(inner), step_(step) {}
  // Takes every byte, or unwinds as the handler decides.
  std::size_t writeSome(std::string_view bytes) override;

  // The last byte that the inner sink took, also of a write that was given
  // up part-way (-1 before the first): where a given-up listing stopped.
  int lastByte() const { return lastByte_; }

 private:
  Program& program_;
  ByteSink& inner_;
  Step step_;
  int lastByte_ = -1;
};

}  // namespace catlabel
