#pragma once
// The printer commands of the command loop, each one job on the printer
// channel whatever the output device: Line Feed, Eject Page and the printer
// reset. Eject Page and the reset also tell the label placer that the Avery
// sheet has been taken out.
#include <string_view>

namespace catlabel {

struct Program;

inline constexpr std::string_view formFeedText = "\x0C";
inline constexpr std::string_view printerResetText = "\x1B" "E";

void lineFeed(Program& program);
void ejectPage(Program& program);
// ESC "E" without a line end: the next line starts at the channel's column.
void resetPrinter(Program& program);

}  // namespace catlabel
