#pragma once
// The screen that lists the soft fonts of CATLABEL.FNT and sends the chosen
// one to a laser printer.
#include <string>
#include <string_view>

namespace catlabel {

struct Program;

// Shows the list of the directory's CATLABEL.FNT and sends one font, or
// returns without sending. fontPath receives the path of the chosen font
// (or of the list, when it cannot be read). Every failure, of the list, the
// font file or the printer, ends in the one "was not found" message; no
// error leaves this screen.
void downloadFont(Program& program, std::string_view directory, std::string& fontPath);

// The download as the menu and the main screen open it: the list in the
// settings directory.
void downloadFontFromHomeDir(Program& program);

}  // namespace catlabel
