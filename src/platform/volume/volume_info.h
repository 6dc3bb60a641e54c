#pragma once
// Free space and volume labels in the form a disk reports them.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/volume/file_info.h"

namespace catlabel {

// 512-byte sectors, with the smallest power-of-two cluster that keeps both
// cluster counts within 16 bits (counts beyond the largest cluster are capped).
FreeSpace freeSpaceFrom(std::uint64_t totalBytes, std::uint64_t freeBytes);

// A label as /dev/disk/by-label names it ("MY\x20DISK") as the 11-character
// label field ("MY DISK    "). Characters outside printable ASCII become "_".
std::string labelField(std::string_view udevName);

}  // namespace catlabel
