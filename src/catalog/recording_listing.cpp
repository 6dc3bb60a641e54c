#include "catalog/recording_listing.h"

#include "catalog/program_disk.h"
#include "platform/cp437.h"

namespace catlabel {

RecordingListing::RecordingListing(ProgramDisk& disk, ListingOutput& printed, EntryRecorder& recorder)
    : disk_(disk), printed_(printed), recorder_(recorder) {
  recorder_.walkStarted();
}

bool RecordingListing::directoryEntries(const DirectoryListing& listing) {
  RecordedEntry recorded;
  recorded.folder = listing.dirPath;
  for (const FileEntry& entry : listing.entries) {
    recorded.shortName = entry.name;
    // The entry's own name: the host's on a host folder, else as listed.
    const ProgramDisk::OwnFacts own = entry.memberIndex == 0 ? disk_.ownFacts(entry.name) : ProgramDisk::OwnFacts{};
    recorded.longName = own.name.empty() ? cp437ToUtf8(entry.name) : own.name;
    recorded.attributes = own.attributes;
    recorded.info = entryInfo(listing, entry);
    recorded.member = entry.memberIndex != 0;
    recorder_.entry(recorded);
  }
  return printed_.directoryEntries(listing);
}


}  // namespace catlabel
