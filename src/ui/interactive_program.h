#pragma once
// The program on the full screen: start-up, then the main screen and the
// command loop until the user quits.
#include <string_view>

namespace catlabel {

struct Program;

// Ends only by throwing EndProgram.
[[noreturn]] void runInteractiveProgram(Program& program, std::string_view commandLine);

}  // namespace catlabel
