#pragma once
// The name of the report file of a Disk run.
#include <string>
#include <string_view>

namespace catlabel {

struct Program;

inline constexpr std::string_view reportFilePrompt = "Enter a File Name";

// Asks for the name in a box on rows 19 to 21, offering the default name
// (start drive and directory, CATLABEL.TXT); returns the normalised name,
// or the absolute host path of a name typed as one (reportFileOnHost).
std::string askReportFileName(Program& program);

// A typed name made whole: the start drive's root in front when no drive is
// given, doubled backslashes reduced, a trailing backslash dropped. An empty
// name is the default name.
std::string normalisedReportFileName(std::string_view typed, int startDrive, std::string_view defaultName);

}  // namespace catlabel
