#include "catalog/directory_walk.h"

#include "catalog/sorting.h"
#include "core/program.h"
#include "platform/io/control_bytes.h"
#include "platform/volume/drive_path.h"

namespace catlabel {

namespace {

bool runStopped(const Program& program) { return program.run.stop == RunStop::stopped; }

std::string effectiveFileSpec(const CatalogSettings& settings, const ProgramState& state) {
  return settings.fileSpec.empty() ? state.dirSpec : settings.fileSpec;
}

// The files in listing order, and the directory's byte total.
std::vector<WalkFile> sortedFiles(const CatalogSettings& settings, std::vector<WalkFile> files,
                                  std::uint64_t& dirBytes) {
  const bool sorted = settings.sortKey >= SortKey::name && settings.sortKey < SortKey::noSort;
  std::vector<std::string> keys;
  if (sorted) keys.reserve(files.size());
  for (std::size_t position = 0; position < files.size(); ++position) {
    dirBytes += files[position].info.size;
    if (sorted) keys.push_back(sortKeyText(settings.sortKey, position, files[position].nameField, files[position].info));
  }
  if (!sorted) return files;
  std::vector<WalkFile> ordered;
  ordered.reserve(files.size());
  for (std::size_t position : positionsInKeyOrder(keys, settings.sortDirection))
    ordered.push_back(std::move(files[position]));
  return ordered;
}

// A member name is whatever bytes the archive holds; its control bytes become
// "_", as they do in the short names of disk files.
std::string listedMemberName(const std::string& stored) {
  return controlBytesReplaced(stored.substr(0, entryNameLength));
}

void addMembers(CatalogDisk& disk, const std::string& archive, DirectoryListing& listing) {
  disk.readArchiveMembers(archive, [&](const std::string& name, const FileInfo& info) {
    const int row = static_cast<int>(listing.memberTable.size());
    listing.memberTable.push_back(info);
    listing.entries.push_back(FileEntry{listedMemberName(name), row, info});
  });
}

// Prints the current directory; true when the run was stopped. Its entries
// are gone when this returns, before the walk descends; its sub-directories
// stay for the walk.
bool listCurrentDirectory(Program& program, CatalogDisk& disk, ListingOutput& output,
                          std::vector<std::string>& subdirs) {
  DirectoryListing listing = readDirectory(program, disk);
  if (printDirectory(program, output, listing)) return true;
  subdirs = std::move(listing.subdirs);
  return false;
}

// A directory on the walk's path, with the sub-directories still to visit.
struct PathLevel {
  std::vector<std::string> subdirs;
  std::size_t next = 0;
};

}  // namespace

bool printDirectory(const Program& program, ListingOutput& output, const DirectoryListing& listing) {
  output.directoryHead(listing);
  if (runStopped(program)) return true;
  if (listing.unreadable)
    output.directoryUnreadable(listing);
  else
    output.directoryEntries(listing);
  if (runStopped(program)) return true;
  output.directoryEnd(listing);
  return false;
}

DirectoryListing readDirectory(Program& program, CatalogDisk& disk) {
  DirectoryListing listing;
  listing.dirPath = trimTrailingBlanks(disk.currentDir());
  DirectoryPass pass = disk.readDirectory(effectiveFileSpec(program.settings, program.state));
  listing.unreadable = !pass.readable;
  program.run.totalFiles += static_cast<int>(pass.files.size());
  const std::vector<WalkFile> files = sortedFiles(program.settings, std::move(pass.files), listing.dirBytes);
  const bool withMembers = program.settings.listArchives;
  listing.entries.reserve(files.size());
  if (withMembers) listing.memberTable.emplace_back();
  for (const WalkFile& file : files) {
    const std::string name(trimTrailingBlanks(file.nameField));
    listing.entries.push_back(FileEntry{name, 0, file.info});
    if (withMembers) addMembers(disk, name, listing);
  }
  listing.subdirs = std::move(pass.subdirs);
  sortStrings(listing.subdirs, listing.subdirs.size(), SortDirection::ascending);
  return listing;
}

// Depth first: a directory is printed when it is entered, and when all of
// its sub-directories are done the walk goes back up. A stop seen on the way
// back up ends the walk, as one seen at a directory's head does.
void scanDirectory(Program& program, CatalogDisk& disk, ListingOutput& output) {
  std::vector<PathLevel> path(1);
  if (listCurrentDirectory(program, disk, output, path.back().subdirs)) return;
  while (!path.empty()) {
    PathLevel& level = path.back();
    if (level.next == level.subdirs.size()) {
      path.pop_back();
      if (path.empty()) return;
      disk.leaveSubdirectory();
      if (runStopped(program)) return;
      continue;
    }
    const std::string& name = level.subdirs[level.next++];
    if (!disk.enterSubdirectory(trimTrailingBlanks(name))) continue;
    PathLevel inner;
    if (listCurrentDirectory(program, disk, output, inner.subdirs)) return;
    path.push_back(std::move(inner));
  }
}

}  // namespace catlabel
