#include "output/long_name_cells.h"

#include <algorithm>

#include "core/long_names.h"
#include "output/listing_texts.h"
#include "platform/io/cp437.h"

namespace catlabel {

std::string longNameOf(const FileEntry& entry) {
  return entry.longName.empty() ? cp437ToUtf8(shownName(entry)) : entry.longName;
}

std::string longNameCell(const FileEntry& entry, std::size_t width) {
  std::string cell = cp437Text(fittedName(longNameOf(entry), width));
  cell.append(width - std::min(width, cell.size()), ' ');
  return cell;
}

std::string longDirectoryPath(const DirectoryListing& listing) {
  return listing.longDirPath.empty() ? cp437ToUtf8(listing.dirPath) : listing.longDirPath;
}

std::size_t longestName(const std::vector<FileEntry>& entries) {
  std::size_t longest = 0;
  for (const FileEntry& entry : entries) longest = std::max(longest, utf8Length(longNameOf(entry)));
  return longest;
}

}  // namespace catlabel
