#pragma once
// The status box of a file or printer listing: the directory being read,
// the entry being printed, and how to stop.
#include <string_view>

namespace catlabel {

struct Program;

enum class ProgressMode { open = 1, showName = 2, remove = 3 };

inline constexpr std::string_view progressStopText = "Press any Key to STOP";

// open: the box for a directory (the drive text in capitals, or the drive
// letter when the text is empty, then the path and a backslash); showName:
// the entry name after the path; remove: the box area is cleared.
void progressBox(Program& program, ProgressMode mode, int driveLetter, std::string_view driveText,
                 std::string_view path, std::string_view name);

}  // namespace catlabel
