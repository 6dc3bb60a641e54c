#pragma once
// What the walk prints each directory through, as soon as it has read it:
// the screen, the report file and the printer each lay it out their own way.
#include "catalog/directory_listing.h"

namespace catlabel {

class ListingOutput {
 public:
  virtual ~ListingOutput() = default;
  // Each part returns true when the run was stopped, so that the walk ends at
  // once: the directory's header, its entries with their archive members,
  // and whatever follows the last entry. An entry's date, time and size are
  // entryInfo of it: nothing goes back to the disk.
  virtual bool directoryHead(const DirectoryListing& listing) = 0;
  virtual bool directoryEntries(const DirectoryListing& listing) = 0;
  virtual bool directoryEnd(const DirectoryListing& listing) = 0;
  // In place of the entries of a directory that could not be read: one line
  // that says so, in the listing's own layout.
  virtual bool directoryUnreadable(const DirectoryListing& listing) = 0;
};

}  // namespace catlabel
