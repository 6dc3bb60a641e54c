#pragma once
// The printer channel of the program: opened on the port of printerPort at
// start-up and by the port command, its line width 80, or 255 once a wide
// format has run, until the port changes.
namespace catlabel {

struct Program;
struct FormatSpec;

// Closes the channel (a port not opened yet is nothing to close).
void closePrinterChannel(Program& program);
// Opens "LPT1".."LPT3" by printerPort, at column 0 with width 80. A port
// without a target of its own keeps its file in the settings directory.
void openPrinterChannel(Program& program);
// A wide format takes the width limit off; it stays off until the port changes.
void setLineWidth(Program& program, const FormatSpec& format);

}  // namespace catlabel
