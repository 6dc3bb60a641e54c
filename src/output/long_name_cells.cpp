#include "output/long_name_cells.h"

#include <algorithm>

#include "core/long_names.h"
#include "core/program.h"
#include "output/listing_texts.h"
#include "platform/cp437.h"
#include "platform/short_names.h"

namespace catlabel {

std::string longNameOf(const FileEntry& entry) {
  return entry.longName.empty() ? cp437ToUtf8(shownName(entry)) : entry.longName;
}

std::string longNameCell(const FileEntry& entry, std::size_t width) {
  std::string cell = cp437Text(fittedName(longNameOf(entry), width));
  cell.append(width - std::min(width, cell.size()), ' ');
  return cell;
}

namespace {

// The components of a host path below the drive's root, each as a long name,
// joined by backslashes as the header's drive path is.
std::string longPathBelow(std::string_view root, std::string_view hostPath) {
  std::string path;
  hostPath.remove_prefix(std::min(root.size(), hostPath.size()));
  while (!hostPath.empty()) {
    const std::size_t slash = hostPath.find('/');
    const std::string_view component = hostPath.substr(0, slash);
    if (!component.empty()) path += "\\" + longNameText(component);
    hostPath.remove_prefix(slash == std::string_view::npos ? hostPath.size() : slash + 1);
  }
  return path.empty() ? "\\" : path;
}

}  // namespace

std::string longDirectoryPath(Program& program, const DirectoryListing& listing) {
  DiskServices& disk = program.disk;
  const std::string drive = upperAscii(program.run.driveText);
  const std::optional<std::string> root = drive.empty() ? std::nullopt : disk.driveRoot(drive[0]);
  const std::optional<std::string> host = root ? disk.hostPath(drive + listing.dirPath) : std::nullopt;
  if (root && host && host->compare(0, root->size(), *root) == 0) return longPathBelow(*root, *host);
  return listing.longDirPath.empty() ? cp437ToUtf8(listing.dirPath) : listing.longDirPath;
}

std::size_t longestName(const std::vector<FileEntry>& entries) {
  std::size_t longest = 0;
  for (const FileEntry& entry : entries) longest = std::max(longest, utf8Length(longNameOf(entry)));
  return longest;
}

}  // namespace catlabel
