#pragma once
// Running the real tools (archivers, touch, tmux) from a test through sh.
#include <string>

namespace catlabel::testing {

bool toolAvailable(const std::string& tool);
// Runs a command in dir, its output discarded; true when it exits with 0.
bool runIn(const std::string& dir, const std::string& command);
// What a command run in dir writes to its standard output.
std::string outputOf(const std::string& dir, const std::string& command);

// A path as one word of a shell command.
inline std::string shellQuoted(const std::string& path) { return "'" + path + "'"; }

// A printer port's spooler command that fails its first job (it reads
// nothing and ends with status 1) and appends every later one to the file.
inline std::string spoolerFailingOnce(const std::string& flagFile, const std::string& outFile) {
  return "|if [ -e " + shellQuoted(flagFile) + " ]; then cat >> " + shellQuoted(outFile) + "; else touch " +
         shellQuoted(flagFile) + "; exit 1; fi";
}

}  // namespace catlabel::testing
