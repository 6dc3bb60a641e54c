#pragma once
// Printing one directory, as soon as the walk has read it, in the layout of
// the run's output: the boxed list on the screen, plain lines in the report
// file, or the columns of a printer format.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog_disk.h"
#include "catalog/file_entry.h"

namespace catlabel {

struct Program;

// One directory as the walk hands it over.
struct DirectoryListing {
  std::string dirPath;         // "\" or a path such as \GAMES\OLD
  std::uint64_t dirBytes = 0;  // the sizes of the disk files
  std::vector<FileEntry> entries;
  std::vector<FileInfo> memberTable;  // row 0 unused; rows 1.. are the members
};

enum class ListingGroup { screen, file, list, label, page, none };

inline constexpr std::string_view screenModeText = "SCREEN";
inline constexpr std::string_view fileModeText = "FILE";
inline constexpr std::string_view quitText = "QUIT";
inline constexpr std::string_view nonstopText = "N";

ListingGroup listingGroup(std::string_view modeText);

// Prints the directory; returns true when the run was stopped, so that the
// walk ends at once.
bool printDirectory(Program& program, CatalogDisk& disk, const DirectoryListing& listing);

// The date, time and size of an entry just before it is printed.
FileInfo entryInfo(CatalogDisk& disk, const DirectoryListing& listing, const FileEntry& entry);

}  // namespace catlabel
