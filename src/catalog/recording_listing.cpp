#include "catalog/recording_listing.h"

#include "catalog/program_disk.h"
#include "core/long_names.h"
#include "platform/io/cp437.h"

namespace catlabel {

RecordingListing::RecordingListing(ProgramDisk& disk, ListingOutput& printed, EntryRecorder& recorder)
    : disk_(disk), printed_(printed), recorder_(recorder) {
  recorder_.walkStarted();
}

void RecordingListing::directoryEntries(const DirectoryListing& listing) {
  RecordedEntry recorded;
  recorded.folder = listing.dirPath;
  for (const FileEntry& entry : listing.entries) {
    if (entry.unreadableArchive) continue;  // a line of the listing, not an entry of the disk
    recorded.shortName = entry.name;
    // The entry's own name: as the listing shows it under long names, else
    // as the walk read it (a host, FAT, Rock Ridge or Joliet name), else as
    // listed.
    const ProgramDisk::OwnFacts own = entry.memberIndex == 0 ? disk_.ownFacts(entry.name) : ProgramDisk::OwnFacts{};
    recorded.longName = !entry.longName.empty() ? entry.longName
                        : own.name.empty()      ? cp437ToUtf8(entry.name)
                                                : longNameText(own.name);
    recorded.attributes = own.attributes;
    recorded.info = entryInfo(listing, entry);
    recorded.member = entry.memberIndex != 0;
    recorder_.entry(recorded);
  }
  printed_.directoryEntries(listing);
}


}  // namespace catlabel
