#include "catalog/directory_listing.h"

namespace catlabel {

FileInfo entryInfo(CatalogDisk& disk, const DirectoryListing& listing, const FileEntry& entry) {
  if (entry.memberIndex > 0 && static_cast<std::size_t>(entry.memberIndex) < listing.memberTable.size())
    return listing.memberTable[static_cast<std::size_t>(entry.memberIndex)];
  // A file that vanished since the directory was read shows zeros.
  FileInfo info;
  disk.fileInfo(entry.name, info);
  return info;
}

}  // namespace catlabel
