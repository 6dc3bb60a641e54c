#pragma once
// A sink whose writes run at a step under the error handler: a write that
// fails part-way is retried from the first byte that did not get out.
#include "core/steps.h"
#include "platform/byte_sink.h"

namespace catlabel {

struct Program;

class GuardedSink : public ByteSink {
 public:
  GuardedSink(Program& program, ByteSink& inner, Step step) : program_(program), inner_(inner), step_(step) {}
  // Takes every byte, or unwinds as the handler decides.
  std::size_t writeSome(std::string_view bytes) override;

 private:
  Program& program_;
  ByteSink& inner_;
  Step step_;
};

}  // namespace catlabel
