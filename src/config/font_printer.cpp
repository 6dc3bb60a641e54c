#include "config/font_printer.h"

#include "platform/io_error.h"

namespace catlabel {

// The program has no printer channel yet: every download finds the printer
// unavailable, which the download reports as it reports any printer failure.
void sendFontToPrinter(Program&, std::string_view, std::string_view) {
  throw IoError(errorCode::deviceUnavailable, "no printer channel");
}

}  // namespace catlabel
