#pragma once
// The main screen: the parameter panel, the command menu, the format
// information line and the status row, and the operations that rewrite
// single parts of it.
#include <string>
#include <string_view>

#include "core/parameter.h"

namespace catlabel {

struct Program;
struct FormatSpec;

// Shown in front of the version on the first drawing and by the W key.
inline constexpr std::string_view programNotice = "A catalogue and a label for every diskette.";
static_assert(programNotice.size() == 43);

// Draws the whole screen; it leaves the title shown and parameter 1 to be
// selected by the command loop's next turn.
void drawMainScreen(Program& program);

// Moves the highlight from previousParameter to currentParameter.
void highlightParameter(Program& program);
// Rewrites the value of a parameter but the title; for the format also the
// border type, the lines per list and the format line.
void showValue(Program& program, Parameter parameter);
void showTitleValue(Program& program);
void showFormatHeading(Program& program);
void showFormatInfo(Program& program);
void showInsertState(Program& program);

// Once the screen has been drawn, rewrites the output device and the
// parameters that depend on it: format, border type and lines per list.
void refreshDeviceValues(Program& program);

// The current format row (an empty row when the number is out of range).
const FormatSpec& currentFormat(const Program& program);

// The "Yes"/"No " texts of the A and Z commands, and the port digit of T.
void showSpacingOption(Program& program);
void showArchiveOption(Program& program);
void showPrinterPort(Program& program);

}  // namespace catlabel
