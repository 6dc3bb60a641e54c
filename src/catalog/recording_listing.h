#pragma once
// The walk's listing as it is printed, handed to the catalogue as well: a
// listing output that passes every part on to the one that prints it.
#include "catalog/listing_output.h"
#include "core/catalogue_recording.h"

namespace catlabel {

class RecordingListing : public ListingOutput {
 public:
  RecordingListing(ListingOutput& printed, EntryRecorder& recorder);

  void directoryHead(const DirectoryListing& listing) override { printed_.directoryHead(listing); }
  void directoryEntries(const DirectoryListing& listing) override;
  void directoryEnd(const DirectoryListing& listing) override { printed_.directoryEnd(listing); }
  void directoryUnreadable(const DirectoryListing& listing) override { printed_.directoryUnreadable(listing); }

 private:
  ListingOutput& printed_;
  EntryRecorder& recorder_;
};

}  // namespace catlabel
