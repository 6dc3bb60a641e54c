#include "catalog/directory_listing.h"

#include <optional>

#include "catalog/file_listing.h"
#include "catalog/screen_listing.h"
#include "core/program.h"
#include "output/format_table.h"

namespace catlabel {

ListingGroup listingGroup(std::string_view modeText) {
  if (modeText == screenModeText) return ListingGroup::screen;
  if (modeText == fileModeText) return ListingGroup::file;
  // A printer format's group is its layout family; an unknown code prints nothing.
  const std::optional<LayoutFamily> family = listedFamily(modeText);
  if (!family) return ListingGroup::none;
  switch (*family) {
    case LayoutFamily::borderedList:
      return ListingGroup::list;
    case LayoutFamily::label:
      return ListingGroup::label;
    case LayoutFamily::page:
      return ListingGroup::page;
  }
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
