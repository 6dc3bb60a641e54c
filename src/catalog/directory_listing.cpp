#include "catalog/directory_listing.h"

namespace catlabel {

const FileInfo& entryInfo(const DirectoryListing& listing, const FileEntry& entry) {
  if (entry.memberIndex > 0 && static_cast<std::size_t>(entry.memberIndex) < listing.memberTable.size())
    return listing.memberTable[static_cast<std::size_t>(entry.memberIndex)];
  return entry.info;
}

}  // namespace catlabel
