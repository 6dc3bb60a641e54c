#include "output/report_file_listing.h"

#include <algorithm>
#include <optional>

#include "core/extra_settings_file.h"
#include "core/program.h"
#include "output/listing_texts.h"
#include "output/long_name_cells.h"
#include "core/long_names.h"
#include "output/progress_box.h"
#include "output/run_questions.h"
#include "platform/io/cp437.h"
#include "platform/volume/short_names.h"

namespace catlabel {

namespace {

constexpr std::size_t shortPathLength = 30;
constexpr int nameColumn = 5;

}  // namespace

ReportFileListing::ReportFileListing(Program& program, TextColumns& out, RunQuestions& questions)
    : program_(program),
      out_(out),
      questions_(questions),
      longNames_(longNamesShown(program)),
      sizeDateTimes_(program.settings.dateOrder, program.settings.dateSeparator, formatFitted) {}

// Below the drive: its 8.3 path, or under long names the folders' own
// names. Its length counts characters.
std::string ReportFileListing::headerPath(const DirectoryListing& listing, std::size_t& length) {
  length = listing.dirPath.size();
  if (!longNames_) return listing.dirPath;
  const std::string path = longDirectoryPath(listing);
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

std::vector<std::string> ReportFileListing::longEntryNames(const DirectoryListing& listing) {
  std::vector<std::string> names;
  if (!longNames_) return names;
  names.reserve(listing.entries.size());
  std::size_t width = entryNameLength;
  for (const FileEntry& entry : listing.entries) {
    names.push_back(longNameOf(entry));
    width = std::max(width, utf8Length(names.back()));
  }
  for (std::string& name : names) name.append(width - utf8Length(name), ' ');
  return names;
}

void ReportFileListing::printEntry(const FileInfo& info, const FileEntry& entry, const DirectoryListing& listing,
                                   const std::string& name) {
  if (entry.unreadableArchive) {
    out_.tabbedLine(nameColumn, unreadableArchiveText);
    ++program_.run.lineCount;
    return;
  }
  line_.assign(name);
  line_ += sizeDateTimes_.text(info);
  out_.tabbedLine(nameColumn, line_);
  progressBox(program_, ProgressMode::showName, 0, {}, listing.dirPath, shownName(entry));
  ++program_.run.lineCount;
}

void ReportFileListing::directoryHead(const DirectoryListing& listing) {
  RunValues& run = program_.run;
  if (listing.dirPath != "\\" && program_.settings.directorySpacing) {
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
