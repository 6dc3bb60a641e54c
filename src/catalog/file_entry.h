#pragma once
// One entry of a directory's listing: a disk file or an archive member.
#include <string>

#include "platform/volume/file_info.h"

namespace catlabel {

inline constexpr std::size_t entryNameLength = 12;

struct FileEntry {
  std::string name;     // at most 12 characters
  int memberIndex = 0;  // 0 for a disk file; else the member's row in the member table
  FileInfo info;        // as the directory's reading or the archive gave it
};

}  // namespace catlabel
