#include "output/printer_job.h"

#include "core/calibration.h"
#include "core/program.h"
#include "core/step_runner.h"

namespace catlabel {

std::size_t PrinterJob::ChannelColumn::writeSome(std::string_view bytes) {
  const std::size_t taken = channel_.writeSome(bytes);
  for (char byte : bytes.substr(0, taken)) advanceColumn(line_, static_cast<unsigned char>(byte));
  return taken;
}

PrinterJob::PrinterJob(Program& program, Step step)
    : PrinterJob(program, step, deviceSpec(program.settings.outputDevice).language) {}

PrinterJob::PrinterJob(Program& program, Step step, PrinterLanguage language)
    : program_(program),
      step_(step),
      channelColumn_(program.printerChannel, program.printerColumns),
      sink_(program, channelColumn_, step),
      buffer_(sink_, program.console.pendingOutput()),
      out_(buffer_, program.printerColumns) {
  program.printerChannel.setJobLanguage(language);
  program.printerChannel.setJobTitle(program.screen.listTitle);
  // The registration puts nothing on paper, so it stays out of the column model.
  if (language == PrinterLanguage::pcl)
    if (const std::string registration = registrationCommand(portCalibration(program, program.settings.printerPort));
        !registration.empty())
      writeAll(buffer_, registration);
}

PrinterJob::~PrinterJob() {
  if (finished_) return;
  program_.printerChannel.abandonJob();
  program_.printerColumns.column = channelColumn_.column();
}

void PrinterJob::finish() {
  buffer_.flush();
  runAtStep(program_, step_, [&] { program_.printerChannel.endJob(); });
  finished_ = true;
}

}  // namespace catlabel
