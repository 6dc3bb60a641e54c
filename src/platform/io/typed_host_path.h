#pragma once
// A file name typed at a prompt that is written as a host path: from the
// root ("/tmp/disks.txt"), from the home folder ("~/disks.txt") or, with a
// slash and neither a drive nor a backslash, from the folder the program
// was started in ("lists/disks.txt", "./disks.txt"). Drive names such as
// A:LIST.TXT or LIST.TXT are not host paths.
#include <optional>
#include <string>
#include <string_view>

namespace catlabel {

// The absolute host path the text stands for; nothing for a drive name.
std::optional<std::string> typedHostPath(std::string_view typed);

}  // namespace catlabel
