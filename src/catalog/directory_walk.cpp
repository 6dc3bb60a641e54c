#include "catalog/directory_walk.h"

#include <numeric>

#include "catalog/long_name_order.h"
#include "catalog/sorting.h"
#include "core/extra_settings_file.h"
#include "core/long_names.h"
#include "core/program.h"
#include "platform/io/cp437.h"
#include "platform/io/control_bytes.h"
#include "platform/volume/drive_path.h"

namespace catlabel {

namespace {

bool runStopped(const Program& program) { return program.run.stop == RunStop::stopped; }

std::string effectiveFileSpec(const CatalogSettings& settings, const ProgramState& state) {
  return settings.fileSpec.empty() ? state.dirSpec : settings.fileSpec;
}

// Under long names the key holds the whole name; else it is four numbers.
std::vector<std::size_t> orderByLongName(const std::vector<WalkFile>& files, SortDirection direction) {
  const LongNameOrder byLongName;
  std::vector<std::string> keys;
  keys.reserve(files.size());
  for (std::size_t position = 0; position < files.size(); ++position)
    keys.push_back(byLongName.key(files[position].longName, position, files[position].nameField));
  return positionsInKeyOrder(keys, direction);
}

std::vector<std::size_t> orderByShortName(const std::vector<WalkFile>& files, SortKey sortKey,
                                          SortDirection direction) {
  std::vector<FileOrderKey> keys;
  keys.reserve(files.size());
  for (std::size_t position = 0; position < files.size(); ++position)
    keys.push_back(fileOrderKey(sortKey, position, files[position].nameField, files[position].info));
  return positionsInKeyOrder(keys, direction);
}

// The positions of the files in listing order, and the directory's byte
// total. The files stay where they are until their entries are made.
std::vector<std::size_t> listingOrder(const CatalogSettings& settings, bool longNames,
                                      const std::vector<WalkFile>& files, std::uint64_t& dirBytes) {
  for (const WalkFile& file : files) dirBytes += file.info.size;
  const bool sorted = settings.sortKey >= SortKey::name && settings.sortKey < SortKey::noSort;
  if (!sorted) {
    std::vector<std::size_t> positions(files.size());
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
  }
  if (longNames && settings.sortKey == SortKey::name) return orderByLongName(files, settings.sortDirection);
  return orderByShortName(files, settings.sortKey, settings.sortDirection);
}

// A member name is whatever bytes the archive holds; its control bytes become
// "_", as they do in the short names of disk files.
std::string listedMemberName(const std::string& stored) {
  return controlBytesReplaced(stored.substr(0, entryNameLength));
}

// A long name, where the walk read one, can make a file an archive that its
// 8.3 name does not (backup.tar.gz is BACKUP~1.GZ).
void addMembers(Program& program, CatalogDisk& disk, const std::string& archive, std::string_view longName,
                DirectoryListing& listing) {
  const bool longNames = longNamesShown(program);
  auto addMember = [&](const std::string& name, const FileInfo& info, const std::string& wholeName) {
    const int row = static_cast<int>(listing.memberTable.size());
    listing.memberTable.push_back(info);
    listing.entries.push_back(FileEntry{listedMemberName(name), row, info,
                                        longNames ? longNameText(wholeName.empty() ? name : wholeName) : ""});
  };
  if (disk.readArchiveMembers(archive, longName, addMember)) return;
  // One more member row, in the place of the members that could not be read.
  const int row = static_cast<int>(listing.memberTable.size());
  listing.memberTable.emplace_back();
  FileEntry unreadable{{}, row, {}, {}};
  unreadable.unreadableArchive = true;
  listing.entries.push_back(std::move(unreadable));
}

// A directory on the walk's path, with the sub-directories still to visit.
struct PathLevel {
  std::vector<std::string> subdirs;
  std::size_t next = 0;
  std::string longPath;  // under long names: its path by the folders' own names
  std::unordered_map<std::string, std::string> subdirLongNames;
};

// The long path of a sub-directory: its own name below its parent's path.
std::string longPathOf(const PathLevel& parent, const std::string& nameField) {
  const auto found = parent.subdirLongNames.find(nameField);
  const std::string name = found != parent.subdirLongNames.end() && !found->second.empty()
                               ? found->second
                               : cp437ToUtf8(trimTrailingBlanks(nameField));
  return (parent.longPath == "\\" ? "" : parent.longPath) + "\\" + name;
}

// Prints the current directory; true when the run was stopped. Its entries
// are gone when this returns, before the walk descends; its sub-directories
// stay for the walk.
bool listCurrentDirectory(Program& program, CatalogDisk& disk, ListingOutput& output, PathLevel& level) {
  DirectoryListing listing = readDirectory(program, disk);
  if (longNamesShown(program) && level.longPath.empty()) {
    level.longPath = disk.longCurrentDir();
    if (level.longPath.empty()) level.longPath = cp437ToUtf8(listing.dirPath);
  }
  listing.longDirPath = level.longPath;
  if (printDirectory(program, output, listing)) return true;
  level.subdirs = std::move(listing.subdirs);
  level.subdirLongNames = std::move(listing.subdirLongNames);
  return false;
}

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
  const bool longNames = longNamesShown(program);
  const std::vector<std::size_t> order = listingOrder(program.settings, longNames, pass.files, listing.dirBytes);
  const bool withMembers = program.settings.listArchives;
  listing.entries.reserve(pass.files.size());
  if (withMembers) listing.memberTable.emplace_back();
  for (std::size_t position : order) {
    WalkFile& file = pass.files[position];
    const std::string name(trimTrailingBlanks(file.nameField));
    // The walk reads own names only where they are shown or recorded.
    FileEntry& entry = listing.entries.emplace_back(
        FileEntry{name, 0, file.info, file.longName.empty() ? std::string{} : longNameText(std::move(file.longName))});
    entry.attributes = file.attributes;
    // The archive's names are read before its members are added behind it.
    if (withMembers) addMembers(program, disk, name, entry.longName, listing);
  }
  if (longNames)
    for (std::size_t index = 0; index < pass.subdirs.size() && index < pass.subdirLongNames.size(); ++index)
      if (!pass.subdirLongNames[index].empty())
        listing.subdirLongNames.emplace(pass.subdirs[index], longNameText(pass.subdirLongNames[index]));
  listing.subdirs = std::move(pass.subdirs);
  sortStrings(listing.subdirs, listing.subdirs.size(), SortDirection::ascending);
  return listing;
}

// Depth first: a directory is printed when it is entered, and when all of
// its sub-directories are done the walk goes back up. A stop seen on the way
// back up ends the walk, as one seen at a directory's head does.
void scanDirectory(Program& program, CatalogDisk& disk, ListingOutput& output) {
  std::vector<PathLevel> path(1);
  if (listCurrentDirectory(program, disk, output, path.back())) return;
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
    if (longNamesShown(program)) inner.longPath = longPathOf(level, name);
    if (listCurrentDirectory(program, disk, output, inner)) return;
    path.push_back(std::move(inner));
  }
}

}  // namespace catlabel
