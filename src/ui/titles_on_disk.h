#pragma once
// The list title kept on the catalogued disk itself, in CATLABEL.TTL in the
// root of the Disk Drive.
#include <string_view>

namespace catlabel {

struct Program;

inline constexpr std::string_view titleFileName = "CATLABEL.TTL";

// S: writes the title as one quoted line and says so in a message box.
void saveTitle(Program& program);
// R: reads the title back and shows it; a missing file or a drive that is
// not there is reported in a message box and changes nothing.
void readTitle(Program& program);

}  // namespace catlabel
