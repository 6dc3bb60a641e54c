#pragma once
// The listing of the Disk device: plain lines appended to the report file.
#include <string_view>

namespace catlabel {

struct Program;
class RunQuestions;

inline constexpr std::string_view reportFilesText = "Files";

// Appends the listing to the file named by the error handler's report file
// name, creating the file when missing. Returns false when the user stopped
// the listing (the foot is then left out). A listing given up part-way ends
// its line; a file that this run created and could not write is removed.
bool printReportFile(Program& program, RunQuestions& questions);

}  // namespace catlabel
