#pragma once
// One directory as the walk hands it to the listing: its path, its byte
// total, its entries in listing order and the rows of its archive members.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/file_entry.h"

namespace catlabel {

struct DirectoryListing {
  std::string dirPath;         // "\" or a path such as \GAMES\OLD
  std::uint64_t dirBytes = 0;  // the sizes of the disk files
  std::vector<FileEntry> entries;
  std::vector<FileInfo> memberTable;  // row 0 unused; rows 1.. are the members
  bool unreadable = false;  // the directory could not be read: it has no entries
  std::vector<std::string> subdirs;  // its plain sub-directories in name order, for the walk
  // Under long names: the path by the folders' own names (UTF-8) where the
  // walk knows them, from its start down; and the own names of subdirs, by
  // name field.
  std::string longDirPath;
  std::unordered_map<std::string, std::string> subdirLongNames;
};

// The date, time and size of an entry: a member's row, or what the
// directory's reading gave for a disk file.
const FileInfo& entryInfo(const DirectoryListing& listing, const FileEntry& entry);

}  // namespace catlabel
