#pragma once
// One job on the printer channel (a print run, a printer command): its bytes
// go through the channel's column model and a buffer, each write under the
// error handler at the job's step. finish() sends the rest and ends the job,
// so that a spooler prints it; a job left unfinished (the user quit at the
// printer error box) is dropped, and the channel's column is where the
// printer's line really stands.
#include "core/steps.h"
#include "core/text_columns.h"
#include "output/guarded_sink.h"
#include "platform/printer/printer_port.h"
#include "platform/io/output_buffer.h"

namespace catlabel {

struct Program;

class PrinterJob {
 public:
  // The job speaks the language of the Output Device's printer, or the one given.
  PrinterJob(Program& program, Step step);
  PrinterJob(Program& program, Step step, PrinterLanguage language);
  ~PrinterJob();
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;

  TextColumns& out() { return out_; }
  void finish();

 private:
  // The column of the bytes that the channel took.
  class ChannelColumn : public ByteSink {
   public:
    ChannelColumn(ByteSink& channel, const LineState& start) : channel_(channel), line_(start) {}
    std::size_t writeSome(std::string_view bytes) override;
    int column() const { return line_.column; }

   private:
    ByteSink& channel_;
    LineState line_;
  };

  Program& program_;
  Step step_;
  ChannelColumn channelColumn_;
  GuardedSink sink_;
  OutputBuffer buffer_;
  TextColumns out_;
  bool finished_ = false;
};

}  // namespace catlabel
