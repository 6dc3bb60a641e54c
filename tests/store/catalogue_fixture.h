#pragma once
// A catalogue file in a temporary folder, and disks recorded into it through
// the same recording a print run uses.
#include <string>
#include <vector>

#include "store/catalogue_store.h"
#include "store/sqlite_store.h"
#include "support/temp_dir.h"

namespace catlabel::testing {

struct FixtureEntry {
  std::string folder;
  std::string shortName;
  std::string longName;
  std::uint32_t size = 0;
  bool member = false;
};

inline VolumeIdentity hostIdentity(const std::string& folder) {
  VolumeIdentity identity;
  identity.kind = VolumeKind::host;
  identity.fileSystemUuid = "1234-uuid";
  identity.folderPath = folder;
  identity.source = "/mnt" + folder;
  return identity;
}

inline RecordedEntry recorded(const FixtureEntry& entry) {
  RecordedEntry recordedEntry;
  recordedEntry.folder = entry.folder;
  recordedEntry.shortName = entry.shortName;
  recordedEntry.longName = entry.longName.empty() ? entry.shortName : entry.longName;
  recordedEntry.info = FileInfo{1994, 5, 17, 10, 30, 0, entry.size};
  recordedEntry.member = entry.member;
  return recordedEntry;
}

inline int recordDisk(CatalogueStore& store, const VolumeIdentity& identity, const std::string& title,
                      const std::vector<FixtureEntry>& entries, bool knownAtStart = false) {
  std::unique_ptr<DiskRecording> recording = store.recordDisk();
  if (knownAtStart) recording->expectDisk([identity] { return identity; });
  recording->walkStarted();
  for (const FixtureEntry& entry : entries) recording->entry(recorded(entry));
  DiskFacts facts;
  facts.identity = identity;
  facts.title = title;
  facts.source = identity.source;
  facts.fileCount = static_cast<std::int64_t>(entries.size());
  return recording->commit(facts);
}

// As a print run records: the disk is known as the walk starts, so that the
// record may be written in place.
inline int recordKnownDisk(CatalogueStore& store, const VolumeIdentity& identity, const std::string& title,
                           const std::vector<FixtureEntry>& entries) {
  return recordDisk(store, identity, title, entries, true);
}

// "disk:path" of each hit, in the order found.
inline std::vector<std::string> hitsOf(CatalogueStore& store, const std::string& pattern) {
  std::vector<std::string> hits;
  for (const FoundEntry& hit : store.find(pattern, 1000)) {
    std::string path = hit.entry.folder == "\\" ? "" : hit.entry.folder;
    if (!hit.entry.archive.empty()) path += "\\" + hit.entry.archive;
    hits.push_back(std::to_string(hit.diskNumber) + ":" + path + "\\" + hit.entry.longName);
  }
  return hits;
}

}  // namespace catlabel::testing
