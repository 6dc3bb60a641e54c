#pragma once
// Reading a soft-font file whole, within what one printer block can carry.
#include <optional>
#include <string>

#include "platform/drives/disk_services.h"

namespace catlabel {

// The file's bytes, when it can be read and holds 6 to 32745 bytes; nothing
// otherwise (also when it is cut short while it is read).
std::optional<std::string> readFontFile(DiskServices& disk, const std::string& path);

}  // namespace catlabel
