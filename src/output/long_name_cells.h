#pragma once
// The entries' long names as the listings show them: whole in the report
// file (UTF-8), fitted to a name cell on the screen and at the printers
// (code page 437).
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/directory_listing.h"
#include "catalog/file_entry.h"

namespace catlabel {

// UTF-8: the entry's long name, or where it has none its 8.3 name (a
// member's in lower case).
std::string longNameOf(const FileEntry& entry);

// The long name fitted to width characters, in code page 437, padded with
// blanks to the width.
std::string longNameCell(const FileEntry& entry, std::size_t width);

// A listing's directory by the folders' own names (UTF-8), as the walk
// found them; its 8.3 path where it knows none.
std::string longDirectoryPath(const DirectoryListing& listing);

// The characters of the longest long name among the entries.
std::size_t longestName(const std::vector<FileEntry>& entries);

}  // namespace catlabel
