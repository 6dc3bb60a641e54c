#pragma once
// Byte sinks of the report file and the printer: a file writer, and a sink
// whose writes run at a step of the print run under the error handler.
#include "output/byte_sink.h"
#include "platform/file_access.h"

namespace catlabel {

struct Program;

// The error handler chose to go on at a later step of the print run.
struct ContinueAtStep {
  int step = 0;
};

class FileSink : public ByteSink {
 public:
  explicit FileSink(FileWriter& file) : file_(file) {}
  void write(std::string_view bytes) override { file_.write(bytes); }

 private:
  FileWriter& file_;
};

// A retry writes the same bytes again; Abandon and Main screen unwind.
class GuardedSink : public ByteSink {
 public:
  GuardedSink(Program& program, ByteSink& inner, int step) : program_(program), inner_(inner), step_(step) {}
  void write(std::string_view bytes) override;

 private:
  Program& program_;
  ByteSink& inner_;
  int step_;
};

}  // namespace catlabel
