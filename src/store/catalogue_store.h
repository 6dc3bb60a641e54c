#pragma once
// The catalogue: every disk that a print run walked to its end, with its
// entries, kept between runs. One interface for every database behind it.
// Text is UTF-8 throughout; a failure throws StoreError.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue_recording.h"
#include "platform/volume/volume_info.h"

namespace catlabel {

struct StoredDisk {
  int number = 0;  // the short number the user names the disk by
  std::string identity;
  std::string title;
  std::string label;
  std::string source;  // the drive path, image file or host folder it was read from
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
  std::int64_t fileCount = 0;
  std::string catalogued;  // local time, "YYYY-MM-DD HH:MM:SS"
};

struct StoredEntry {
  std::string folder;  // "\" or \GAMES\OLD
  std::string shortName;
  std::string longName;
  std::uint64_t size = 0;
  std::string modified;  // "YYYY-MM-DD HH:MM:SS"
  std::string archive;   // the 8.3 name of the archive in the same folder that holds it, or empty
  std::string attributes;  // "R", "H", "S" and "A" for those set, in that order
};

struct FoundEntry {
  int diskNumber = 0;
  std::string diskTitle;
  StoredEntry entry;
};

// Files of one name and size on more than one disk.
struct DuplicateFile {
  std::string name;
  std::uint64_t size = 0;
  std::vector<FoundEntry> copies;
};

// The facts of a disk that its record keeps, besides its entries.
struct DiskFacts {
  VolumeIdentity identity;
  std::string title;   // UTF-8
  std::string label;   // UTF-8
  std::string source;  // UTF-8
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
  std::int64_t fileCount = 0;
};

// One disk being recorded: the entries collect apart from the catalogue, and
// only commit puts them in, replacing the disk's earlier record at once.
// Destroyed without commit, it leaves the catalogue as it was.
class DiskRecording : public EntryRecorder {
 public:
  // The disk's number.
  // False until a walk has started: a run that walked nothing records nothing.
  virtual bool walked() const = 0;
  virtual int commit(const DiskFacts& facts) = 0;
  // Which disk the walk is of, asked when a walk starts (on the walk's
  // thread), so that a recording may replace the earlier record as the walk
  // goes; the facts given to commit still decide. Optional.
  virtual void expectDisk(std::function<VolumeIdentity()> identity) { (void)identity; }
};

using EntryVisitor = std::function<void(const StoredDisk& disk, const StoredEntry& entry)>;

class CatalogueStore {
 public:
  virtual ~CatalogueStore() = default;
  virtual std::unique_ptr<DiskRecording> recordDisk() = 0;
  // Entries whose long or 8.3 name matches the pattern (see name_pattern.h),
  // archive members included, by disk and then in walk order. With a limit
  // (not SIZE_MAX), at most that many, not always the first ones in that
  // order: the search stops as soon as it has them.
  virtual std::vector<FoundEntry> find(std::string_view pattern, std::size_t limit) = 0;
  virtual std::vector<StoredDisk> disks() = 0;
  virtual std::vector<DuplicateFile> duplicates() = 0;
  // False when there is no such disk.
  virtual bool forget(int number) = 0;
  // Every entry, or those of one disk, by disk and then in walk order.
  virtual void forEachEntry(std::optional<int> disk, const EntryVisitor& visit) = 0;
};

}  // namespace catlabel
