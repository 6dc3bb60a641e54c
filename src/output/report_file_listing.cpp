#include "output/report_file_listing.h"

#include "core/program.h"
#include "output/listing_texts.h"
#include "output/progress_box.h"
#include "platform/short_names.h"

namespace catlabel {

namespace {

constexpr std::size_t shortPathLength = 30;
constexpr int nameColumn = 5;

}  // namespace

void ReportFileListing::printHeader(const DirectoryListing& listing) {
  RunValues& run = program_.run;
  const std::size_t length = listing.dirPath.size();
  out_.text(upperAscii(run.driveText) + listing.dirPath);
  if (length > shortPathLength) {
    out_.lineEnd();
    ++run.lineCount;
    out_.spaces(31);
  } else {
    out_.spaces(29 - static_cast<int>(length));
  }
  out_.text(directoryBytesText(listing.dirBytes));
  out_.lineEnd();
  ++run.lineCount;
}

void ReportFileListing::printEntry(const FileInfo& info, const FileEntry& entry, const DirectoryListing& listing) {
  const CatalogSettings& settings = program_.settings;
  out_.tab(nameColumn);
  out_.text(nameText(entry));
  progressBox(program_, ProgressMode::showName, 0, {}, listing.dirPath,
              entry.memberIndex != 0 ? lowerCase(entry.name) : entry.name);
  out_.text(sizeDateTimeText(info, settings.dateOrder, settings.dateSeparator));
  out_.lineEnd();
  ++program_.run.lineCount;
}

bool ReportFileListing::directoryHead(const DirectoryListing& listing) {
  RunValues& run = program_.run;
  if (listing.dirPath != "\\" && program_.settings.directorySpacing == 0) {
    out_.lineEnd();
    ++run.lineCount;
  }
  printHeader(listing);
  progressBox(program_, ProgressMode::open, run.driveLetter, run.driveText, listing.dirPath, {});
  return false;
}

// Any key stops the run after the line it came during.
bool ReportFileListing::stoppedByKey() {
  if (program_.console.pollKey().empty()) return false;
  program_.run.quitFlag = quitText;
  program_.console.playSound(soundEffect::listingStopped);
  return true;
}

bool ReportFileListing::directoryEntries(const DirectoryListing& listing) {
  for (const FileEntry& entry : listing.entries) {
    printEntry(entryInfo(listing, entry), entry, listing);
    if (stoppedByKey()) return true;
  }
  return false;
}

// In the entries' place and columns.
bool ReportFileListing::directoryUnreadable(const DirectoryListing&) {
  out_.tab(nameColumn);
  out_.text(unreadableDirectoryText);
  out_.lineEnd();
  ++program_.run.lineCount;
  return stoppedByKey();
}

}  // namespace catlabel
