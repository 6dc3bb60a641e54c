#include "store/catalogue_search.h"

#include "store/disk_code.h"
#include "store/disk_identity.h"

namespace catlabel {

// A code with a number names that disk; one without (a disk not yet
// recorded when its label was printed) names the disks of its title.
std::vector<FoundEntry> findEntries(CatalogueStore& store, std::string_view pattern, std::size_t limit) {
  const std::optional<DiskCode> code = parseDiskCodeText(pattern);
  if (!code) return store.find(pattern, limit);
  std::vector<FoundEntry> found;
  for (const StoredDisk& disk : store.disks()) {
    const bool named = code->catalogueNumber ? disk.number == *code->catalogueNumber : disk.title == code->title;
    if (!named) continue;
    store.forEachEntry(disk.number, [&](const StoredDisk& owner, const StoredEntry& entry) {
      if (found.size() < limit) found.push_back(FoundEntry{owner.number, owner.title, entry});
    });
  }
  return found;
}

std::optional<int> recordedDiskNumber(CatalogueStore& store, const VolumeIdentity& identity) {
  const std::string key = diskIdentityKey(identity);
  for (const StoredDisk& disk : store.disks())
    if (disk.identity == key) return disk.number;
  return std::nullopt;
}

}  // namespace catlabel
