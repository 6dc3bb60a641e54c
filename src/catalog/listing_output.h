#pragma once
// What the walk prints each directory through, as soon as it has read it:
// the screen, the report file and the printer each lay it out their own way.
#include "catalog/directory_listing.h"

namespace catlabel {

class ListingOutput {
 public:
  virtual ~ListingOutput() = default;
  // The parts of one directory: its header, its entries with their archive
  // members, and whatever follows the last entry. A part that stops the run
  // sets program.run.stop, and the walk ends after the head or the entries
  // that saw it. An entry's date, time and size are entryInfo of it: nothing
  // goes back to the disk.
  virtual void directoryHead(const DirectoryListing& listing) = 0;
  virtual void directoryEntries(const DirectoryListing& listing) = 0;
  virtual void directoryEnd(const DirectoryListing& listing) = 0;
  // In place of the entries of a directory that could not be read: one line
  // that says so, in the listing's own layout.
  virtual void directoryUnreadable(const DirectoryListing& listing) = 0;
};

}  // namespace catlabel
