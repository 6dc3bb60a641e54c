#pragma once
// The walk's listing as it is printed, handed to the catalogue as well: a
// listing output that passes every part on to the one that prints it.
#include "catalog/listing_output.h"
#include "core/catalogue_recording.h"

namespace catlabel {

struct Program;

class RecordingListing : public ListingOutput {
 public:
  RecordingListing(Program& program, ListingOutput& printed, EntryRecorder& recorder);

  bool directoryHead(const DirectoryListing& listing) override { return printed_.directoryHead(listing); }
  bool directoryEntries(const DirectoryListing& listing) override;
  bool directoryEnd(const DirectoryListing& listing) override { return printed_.directoryEnd(listing); }
  bool directoryUnreadable(const DirectoryListing& listing) override {
    return printed_.directoryUnreadable(listing);
  }

 private:
  Program& program_;
  ListingOutput& printed_;
  EntryRecorder& recorder_;
};

// The name an entry has on its disk: a host file's own name where the drive
// has host names, otherwise the listed 8.3 name. Bytes as the host holds them.
std::string ownEntryName(Program& program, const FileEntry& entry);

}  // namespace catlabel
