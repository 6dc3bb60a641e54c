#include "catalog/directory_listing.h"

#include <array>

#include "catalog/file_listing.h"
#include "catalog/screen_listing.h"
#include "core/program.h"

namespace catlabel {

namespace {

struct GroupCodes {
  ListingGroup group;
  std::array<std::string_view, 14> codes;
};

const std::array<GroupCodes, 3> printerGroupCodes = {{
    {ListingGroup::list,
     {"P5C", "P3C", "P5", "P2S", "P2D", "P3S", "P3D", "P4S", "P4D", "P3X3", "P3X5", "P4X", "P5X", "P6X"}},
    {ListingGroup::label,
     {"L5C", "L3C", "L5", "L2S", "L2D", "L3S", "L3D", "L4S", "L4D", "L3X3", "L3X5", "L4X", "L5X", "L6X"}},
    {ListingGroup::page, {"P8", "L8C", "L83D", "L84D", "L84X", "L85X", "L86X"}},
}};

}  // namespace

ListingGroup listingGroup(std::string_view modeText) {
  if (modeText == screenModeText) return ListingGroup::screen;
  if (modeText == fileModeText) return ListingGroup::file;
  for (const GroupCodes& group : printerGroupCodes)
    for (std::string_view code : group.codes)
      if (!code.empty() && code == modeText) return group.group;
  return ListingGroup::none;
}

FileInfo entryInfo(CatalogDisk& disk, const DirectoryListing& listing, const FileEntry& entry) {
  if (entry.memberIndex > 0 && static_cast<std::size_t>(entry.memberIndex) < listing.memberTable.size())
    return listing.memberTable[static_cast<std::size_t>(entry.memberIndex)];
  // A file that vanished since the directory was read shows zeros.
  FileInfo info;
  disk.fileInfo(entry.name, info);
  return info;
}

bool printDirectory(Program& program, CatalogDisk& disk, const DirectoryListing& listing) {
  switch (listingGroup(program.run.modeText)) {
    case ListingGroup::screen:
      return printScreenDirectory(program, disk, listing);
    case ListingGroup::file:
      return printFileDirectory(program, disk, listing);
    case ListingGroup::list:
    case ListingGroup::label:
    case ListingGroup::page:
      // The printer layouts belong to the printer frames; until they are
      // wired, a printer format prints nothing here and the walk goes on.
    case ListingGroup::none:
      break;
  }
  return false;
}

}  // namespace catlabel
