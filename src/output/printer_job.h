#pragma once
// One job on the printer channel (a print run, a printer command): its bytes
// go through the channel's column model, each write under the error handler
// at the job's step. finish() ends the job, so that a spooler prints it; a
// job left unfinished (the user quit at the printer error box) is dropped.
#include "core/steps.h"
#include "core/text_columns.h"
#include "output/guarded_sink.h"

namespace catlabel {

struct Program;

class PrinterJob {
 public:
  PrinterJob(Program& program, Step step);
  ~PrinterJob();
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;

  TextColumns& out() { return out_; }
  void finish();

 private:
  Program& program_;
  Step step_;
  GuardedSink sink_;
  TextColumns out_;
  bool finished_ = false;
};

}  // namespace catlabel
