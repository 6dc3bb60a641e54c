#include "output/printer_job.h"

#include "core/program.h"
#include "core/step_runner.h"

namespace catlabel {

PrinterJob::PrinterJob(Program& program, Step step)
    : program_(program),
      step_(step),
      sink_(program, program.printerChannel, step),
      out_(sink_, program.printerColumns) {}

PrinterJob::~PrinterJob() {
  if (!finished_) program_.printerChannel.abandonJob();
}

void PrinterJob::finish() {
  runAtStep(program_, step_, [&] { program_.printerChannel.endJob(); });
  finished_ = true;
}

}  // namespace catlabel
