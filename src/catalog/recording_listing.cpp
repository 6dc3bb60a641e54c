#include "catalog/recording_listing.h"

#include "core/program.h"
#include "platform/cp437.h"

namespace catlabel {

RecordingListing::RecordingListing(Program& program, ListingOutput& printed, EntryRecorder& recorder)
    : program_(program), printed_(printed), recorder_(recorder) {
  recorder_.walkStarted();
}

// The drive's current directory is the listed one while its entries print.
bool RecordingListing::directoryEntries(const DirectoryListing& listing) {
  RecordedEntry recorded;
  recorded.folder = listing.dirPath;
  for (const FileEntry& entry : listing.entries) {
    recorded.shortName = entry.name;
    recorded.longName = ownEntryName(program_, entry);
    recorded.info = entryInfo(listing, entry);
    recorded.member = entry.memberIndex != 0;
    recorder_.entry(recorded);
  }
  return printed_.directoryEntries(listing);
}

std::string ownEntryName(Program& program, const FileEntry& entry) {
  if (entry.memberIndex == 0) {
    if (const std::optional<std::string> host = program.disk.hostPath(entry.name)) {
      const std::size_t slash = host->rfind('/');
      return slash == std::string::npos ? *host : host->substr(slash + 1);
    }
  }
  return cp437ToUtf8(entry.name);
}

}  // namespace catlabel
