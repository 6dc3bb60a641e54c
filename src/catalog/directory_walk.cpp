#include "catalog/directory_walk.h"

#include "catalog/sorting.h"
#include "core/program.h"
#include "platform/cp437.h"
#include "platform/drive_path.h"

namespace catlabel {

namespace {

constexpr int memberTableStep = 100;

std::string effectiveFileSpec(const CatalogSettings& settings, const ProgramState& state) {
  return settings.fileSpec.empty() ? state.dirSpec : settings.fileSpec;
}

// The names in listing order, and the directory's byte total.
std::vector<std::string> sortedNames(Program& program, CatalogDisk& disk, std::vector<std::string> names,
                                     std::uint64_t& dirBytes) {
  const CatalogSettings& settings = program.settings;
  const bool sorted = settings.sortKey >= static_cast<int>(SortKey::name) &&
                      settings.sortKey < static_cast<int>(SortKey::noSort);
  std::vector<std::string> keys;
  if (sorted) keys.reserve(names.size());
  for (std::size_t position = 0; position < names.size(); ++position) {
    FileInfo info;
    disk.fileInfo(trimTrailingBlanks(names[position]), info);
    dirBytes += info.size;
    if (sorted) keys.push_back(sortKeyText(settings.sortKey, position, names[position], info));
  }
  if (!sorted) return names;
  std::vector<std::string> ordered;
  ordered.reserve(names.size());
  for (std::size_t position : positionsInKeyOrder(std::move(keys), settings.sortDirection))
    ordered.push_back(std::move(names[position]));
  return ordered;
}

// A member name is whatever bytes the archive holds; its control bytes become
// "_", as they do in the short names of disk files.
std::string listedMemberName(const std::string& stored) {
  return controlBytesReplaced(stored.substr(0, entryNameLength));
}

void addMembers(Program& program, CatalogDisk& disk, const std::string& archive, DirectoryListing& listing) {
  disk.readArchiveMembers(archive, [&](const std::string& name, const FileInfo& info) {
    const int row = static_cast<int>(listing.memberTable.size());
    // The table grows as members arrive; its capacity stays raised for the
    // rest of the program run.
    while (row > program.state.maxArchiveMembers) program.state.maxArchiveMembers += memberTableStep;
    listing.memberTable.push_back(info);
    listing.entries.push_back(FileEntry{listedMemberName(name), row, info});
  });
}

std::string subdirectoryPath(const std::string& dirPath, const std::string& name) {
  return (dirPath == "\\" ? std::string() : dirPath) + "\\" + std::string(trimTrailingBlanks(name));
}

// Prints the current directory; true when the run was stopped. Its entries
// are gone when this returns, before the walk descends.
bool listCurrentDirectory(Program& program, CatalogDisk& disk, ListingOutput& output, std::string& dirPath) {
  const DirectoryListing listing = readDirectory(program, disk);
  dirPath = listing.dirPath;
  return printDirectory(output, disk, listing);
}

}  // namespace

bool printDirectory(ListingOutput& output, CatalogDisk& disk, const DirectoryListing& listing) {
  const EntryInfo info = [&](const FileEntry& entry) { return entryInfo(disk, listing, entry); };
  if (output.directoryHead(listing)) return true;
  const bool stopped = listing.unreadable ? output.directoryUnreadable(listing) : output.directoryEntries(listing, info);
  return stopped || output.directoryEnd(listing);
}

DirectoryListing readDirectory(Program& program, CatalogDisk& disk) {
  DirectoryListing listing;
  listing.dirPath = trimTrailingBlanks(disk.currentDir());
  listing.unreadable = !disk.currentDirReadable();
  std::vector<std::string> names = disk.readFileNames(effectiveFileSpec(program.settings, program.state));
  program.run.totalFiles += static_cast<int>(names.size());
  names = sortedNames(program, disk, std::move(names), listing.dirBytes);
  const bool withMembers = program.settings.listArchives == 0;
  listing.entries.reserve(names.size());
  if (withMembers) listing.memberTable.emplace_back();
  for (const std::string& field : names) {
    const std::string name(trimTrailingBlanks(field));
    listing.entries.push_back(FileEntry{name, 0, {}});
    if (withMembers) addMembers(program, disk, name, listing);
  }
  return listing;
}

void scanDirectory(Program& program, CatalogDisk& disk, ListingOutput& output) {
  std::string dirPath;
  if (listCurrentDirectory(program, disk, output, dirPath)) return;
  std::vector<std::string> subdirs = disk.readSubdirNames(program.state.dirSpec);
  sortStrings(subdirs, subdirs.size(), 0);
  for (const std::string& name : subdirs) {
    if (!disk.enterDirectory(subdirectoryPath(dirPath, name))) continue;
    scanDirectory(program, disk, output);
    if (program.run.quitFlag == quitText) return;
  }
}

}  // namespace catlabel
