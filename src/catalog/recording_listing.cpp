#include "catalog/recording_listing.h"

namespace catlabel {

RecordingListing::RecordingListing(ListingOutput& printed, EntryRecorder& recorder)
    : printed_(printed), recorder_(recorder) {
  recorder_.walkStarted();
}

void RecordingListing::directoryEntries(const DirectoryListing& listing) {
  RecordedEntry recorded;
  recorded.folder = listing.dirPath;
  for (const FileEntry& entry : listing.entries) {
    if (entry.unreadableArchive) continue;  // a line of the listing, not an entry of the disk
    recorded.shortName = entry.name;
    recorded.longName = entry.longName;  // as the walk read it; empty: the name as listed
    recorded.attributes = entry.attributes;
    recorded.info = entryInfo(listing, entry);
    recorded.member = entry.memberIndex != 0;
    recorder_.entry(recorded);
  }
  printed_.directoryEntries(listing);
}


}  // namespace catlabel
