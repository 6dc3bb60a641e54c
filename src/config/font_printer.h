#pragma once
// The one way a font download reaches the printer.
#include <string_view>

namespace catlabel {

struct Program;

// Sends the reset through the printer channel, then the block to the port of
// printerPort in one write. Failures throw IoError.
void sendFontToPrinter(Program& program, std::string_view reset, std::string_view block);

}  // namespace catlabel
