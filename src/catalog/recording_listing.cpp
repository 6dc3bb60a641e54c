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
    recorded.longName = ownEntryName(disk_, entry);
    recorded.info = entryInfo(listing, entry);
    recorded.member = entry.memberIndex != 0;
    recorder_.entry(recorded);
  }
  return printed_.directoryEntries(listing);
}

std::string ownEntryName(const ProgramDisk& disk, const FileEntry& entry) {
  if (entry.memberIndex == 0)
    if (std::string own = disk.ownName(entry.name); !own.empty()) return own;
  return cp437ToUtf8(entry.name);
}

}  // namespace catlabel
