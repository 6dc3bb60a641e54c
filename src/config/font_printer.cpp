#include "config/font_printer.h"

#include "core/program.h"
#include "core/text_columns.h"

namespace catlabel {

// The download keeps its failures to itself: they reach no error box, the
// job is given up and the caller says the font was not found. A soft font is
// for a laser printer, whatever the Output Device.
void sendFontToPrinter(Program& program, std::string_view reset, std::string_view block) {
  PrinterPort& port = program.printerChannel;
  port.setJobLanguage(PrinterLanguage::pcl);
  try {
    TextColumns channel(port, program.printerColumns);
    channel.text(reset);
    writeAll(port, block);
    port.endJob();
  } catch (...) {
    port.abandonJob();
    throw;
  }
}

}  // namespace catlabel
