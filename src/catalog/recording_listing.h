#pragma once
// The walk's listing as it is printed, handed to the catalogue as well: a
// listing output that passes every part on to the one that prints it.
#include "catalog/listing_output.h"
#include "core/catalogue_recording.h"

namespace catlabel {

class ProgramDisk;

class RecordingListing : public ListingOutput {
 public:
  // The disk keeps its files' own names for the time of the walk.
  RecordingListing(ProgramDisk& disk, ListingOutput& printed, EntryRecorder& recorder);

  bool directoryHead(const DirectoryListing& listing) override { return printed_.directoryHead(listing); }
  bool directoryEntries(const DirectoryListing& listing) override;
  bool directoryEnd(const DirectoryListing& listing) override { return printed_.directoryEnd(listing); }
  bool directoryUnreadable(const DirectoryListing& listing) override {
    return printed_.directoryUnreadable(listing);
  }

 private:
  ProgramDisk& disk_;
  ListingOutput& printed_;
  EntryRecorder& recorder_;
};

// The name an entry has on its disk: a host file's own name where the drive
// has host names, otherwise the listed name (8.3, or a member's as listed).
// Bytes as the host holds them.
std::string ownEntryName(const ProgramDisk& disk, const FileEntry& entry);

}  // namespace catlabel
