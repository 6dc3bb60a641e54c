#pragma once
// The main screen: the parameter panel, the command menu, the format
// information line and the status row, and the operations that rewrite
// single parts of it.
#include <string>
#include <string_view>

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
// Rewrites the value of parameter 1..8; for 6 also 7, 8 and the format line.
void showValue(Program& program, int parameter);
void showTitleValue(Program& program);
void showFormatHeading(Program& program);
void showFormatInfo(Program& program);
void showInsertState(Program& program);

// The Border Line Type text for the style, the device and the format.
void borderTypeText(Program& program);
// Sets parameters 6 to 8 for the output device; once the screen has been
// drawn, also rewrites parameters 5 to 8.
void refreshDeviceValues(Program& program);
// The parameter values shown on the main screen, from the settings; the
// first parameter selected and no title yet.
void prepareParameterValues(Program& program);

// The Lines Per List value of the current format, without blanks.
std::string linesPerListText(const Program& program);
// The current format row (an empty row when the number is out of range).
const FormatSpec& currentFormat(const Program& program);

// The "Yes"/"No " texts of the A and Z commands, and the port digit of T.
void showSpacingOption(Program& program);
void showArchiveOption(Program& program);
void showPrinterPort(Program& program);

}  // namespace catlabel
