#include "core/printer_channel.h"

#include "core/program.h"

namespace catlabel {

void closePrinterChannel(Program& program) { program.printerChannel.close(); }

void openPrinterChannel(Program& program) {
  if (const std::optional<std::string> settingsDirectory = program.disk.hostPath(program.state.homeDir))
    program.printerChannel.setDefaultDirectory(*settingsDirectory);
  program.printerColumns = LineState{0, LineState::printerWidth};
  program.printerChannel.open(program.settings.printerPort);
}

void setLineWidth(Program& program, const FormatSpec& format) {
  if (format.wide) program.printerColumns.width = LineState::noLimit;
}

}  // namespace catlabel
