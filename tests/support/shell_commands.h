#pragma once
// Running the real tools (archivers, touch, tmux) from a test through sh.
#include <string>

namespace catlabel::testing {

bool toolAvailable(const std::string& tool);
// Runs a command in dir, its output discarded; true when it exits with 0.
bool runIn(const std::string& dir, const std::string& command);
// What a command run in dir writes to its standard output.
std::string outputOf(const std::string& dir, const std::string& command);

}  // namespace catlabel::testing
