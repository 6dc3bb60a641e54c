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
  // UTF-8, control characters replaced: the file's own name (a host name, a
  // FAT, Rock Ridge or Joliet name) or a member's whole stored path; empty
  // when there is none beyond the 8.3 name, or when the walk read none (long
  // names neither shown nor recorded). The outputs show it only under long
  // names.
  std::string longName;
  std::uint8_t attributes = 0;  // of a disk file, as the walk read them (dosAttribute bits); none for a member
  // In a member's place: the archive above it could not be read past this
  // point (a packed kind damaged, or past its bounds), shown as one line.
  bool unreadableArchive = false;
};

}  // namespace catlabel
