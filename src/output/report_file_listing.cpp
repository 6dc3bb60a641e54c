#include "output/report_file_listing.h"

#include <algorithm>
#include <optional>

#include "core/program.h"
#include "output/listing_texts.h"
#include "output/long_names.h"
#include "output/progress_box.h"
#include "output/run_questions.h"
#include "platform/console/cp437.h"
#include "platform/volume/short_names.h"

namespace catlabel {

namespace {

constexpr std::size_t shortPathLength = 30;
constexpr int nameColumn = 5;

// The last component of a host path.
std::string_view lastComponent(std::string_view hostPath) {
  const std::size_t slash = hostPath.rfind('/');
  return slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1);
}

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

ReportFileListing::ReportFileListing(Program& program, TextColumns& out, RunQuestions& questions)
    : program_(program), out_(out), questions_(questions), longNames_(questions.longNames()) {}

// Below the drive: its 8.3 path, or the host's long names where the drive
// has them. Its length counts characters.
std::string ReportFileListing::headerPath(const DirectoryListing& listing, std::size_t& length) {
  length = listing.dirPath.size();
  if (!longNames_) return listing.dirPath;
  DiskServices& disk = program_.disk;
  const std::string drive = upperAscii(program_.run.driveText);
  const std::optional<std::string> root = drive.empty() ? std::nullopt : disk.driveRoot(drive[0]);
  const std::optional<std::string> host = disk.hostPath(drive + listing.dirPath);
  const std::string path = root && host && host->compare(0, root->size(), *root) == 0
                               ? longPathBelow(*root, *host)
                               : cp437ToUtf8(listing.dirPath);
  length = utf8Length(path);
  return path;
}

void ReportFileListing::printHeader(const DirectoryListing& listing) {
  RunValues& run = program_.run;
  std::size_t length = 0;
  const std::string path = headerPath(listing, length);
  out_.text(upperAscii(run.driveText) + path);
  if (length > shortPathLength) {
    out_.lineEnd();
    ++run.lineCount;
    out_.spaces(31);
  } else {
    out_.spaces(29 - static_cast<int>(length));
  }
  out_.text(directoryBytesText(listing.dirBytes, formatFitted));
  out_.lineEnd();
  ++run.lineCount;
}

// A disk file's name as its host directory holds it; a drive without host
// names (a disk image) has only the 8.3 name. A member keeps its listed name.
std::string ReportFileListing::ownName(const FileEntry& entry) {
  if (entry.memberIndex != 0) return cp437ToUtf8(shownName(entry));
  const std::optional<std::string> host = program_.disk.hostPath(entry.name);
  if (!host) return cp437ToUtf8(entry.name);
  return longNameText(lastComponent(*host));
}

std::vector<std::string> ReportFileListing::longEntryNames(const DirectoryListing& listing) {
  std::vector<std::string> names;
  if (!longNames_) return names;
  names.reserve(listing.entries.size());
  std::size_t width = entryNameLength;
  for (const FileEntry& entry : listing.entries) {
    names.push_back(ownName(entry));
    width = std::max(width, utf8Length(names.back()));
  }
  for (std::string& name : names) name.append(width - utf8Length(name), ' ');
  return names;
}

void ReportFileListing::printEntry(const FileInfo& info, const FileEntry& entry, const DirectoryListing& listing,
                                   const std::string& name) {
  const CatalogSettings& settings = program_.settings;
  out_.tab(nameColumn);
  out_.text(name);
  progressBox(program_, ProgressMode::showName, 0, {}, listing.dirPath, shownName(entry));
  out_.text(sizeDateTimeText(info, settings.dateOrder, settings.dateSeparator, formatFitted));
  out_.lineEnd();
  ++program_.run.lineCount;
}

void ReportFileListing::directoryHead(const DirectoryListing& listing) {
  RunValues& run = program_.run;
  if (listing.dirPath != "\\" && program_.settings.directorySpacing == 0) {
    out_.lineEnd();
    ++run.lineCount;
  }
  printHeader(listing);
  progressBox(program_, ProgressMode::open, run.driveLetter, run.driveText, listing.dirPath, {});
}

// Any key stops the run after the line it came during.
bool ReportFileListing::stoppedByKey() {
  questions_.listingProgress(program_);
  if (questions_.stopKey(program_).empty()) return false;
  program_.run.stop = RunStop::stopped;
  program_.console.playSound(soundEffect::listingStopped);
  return true;
}

void ReportFileListing::directoryEntries(const DirectoryListing& listing) {
  const std::vector<std::string> longNames = longEntryNames(listing);
  for (std::size_t index = 0; index < listing.entries.size(); ++index) {
    const FileEntry& entry = listing.entries[index];
    printEntry(entryInfo(listing, entry), entry, listing, longNames_ ? longNames[index] : nameText(entry));
    if (stoppedByKey()) return;
  }
}

// In the entries' place and columns.
void ReportFileListing::directoryUnreadable(const DirectoryListing&) {
  out_.tab(nameColumn);
  out_.text(unreadableDirectoryText);
  out_.lineEnd();
  ++program_.run.lineCount;
  stoppedByKey();
}

}  // namespace catlabel
