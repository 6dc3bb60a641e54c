#include "output/printer_commands.h"

#include "core/program.h"
#include "output/label_placer.h"
#include "output/printer_job.h"

namespace catlabel {

namespace {

// The sheet on the Avery device is out once the page has gone.
void releaseAverySheet(Program& program) {
  if (program.settings.outputDevice == OutputDevice::averyLaser) releaseLabelSheet(program);
}

}  // namespace

void lineFeed(Program& program) {
  PrinterJob job(program, Step::commandLoop);
  job.out().lineEnd();
  job.finish();
}

void ejectPage(Program& program) {
  PrinterJob job(program, Step::commandLoop);
  job.out().text(formFeedText);
  job.out().lineEnd();
  job.finish();
  releaseAverySheet(program);
}

void resetPrinter(Program& program) {
  PrinterJob job(program, Step::commandLoop);
  job.out().text(printerResetText);
  job.finish();
  releaseAverySheet(program);
}

}  // namespace catlabel
