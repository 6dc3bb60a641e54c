#include "output/screen_listing.h"

#include <algorithm>

#include "core/extra_settings_file.h"
#include "core/long_names.h"
#include "core/program.h"
#include "output/listing_texts.h"
#include "output/long_name_cells.h"
#include "output/run_questions.h"
#include "platform/volume/short_names.h"

namespace catlabel {

namespace {

constexpr int bytesColumn = 44;
constexpr std::size_t longPathLength = 30;
constexpr int nameColumn = 19;
// The widest name column: from the column after the box's side and a blank.
constexpr int firstNameColumn = ScreenBox::leftColumn + 2;

}  // namespace

bool stopsScreenListing(const Key& key) { return key == "Q" || key == keys::escape; }

ScreenListing::ScreenListing(Program& program, RunQuestions& questions)
    : program_(program),
      questions_(questions),
      box_(program, questions),
      longNames_(longNamesShown(program)),
      nameColumn_(nameColumn),
      nameWidth_(entryNameLength) {}

void ScreenListing::fitNameColumn(const DirectoryListing& listing) {
  constexpr std::size_t widest = entryNameLength + (nameColumn - firstNameColumn);
  nameWidth_ = std::clamp(longestName(listing.entries), entryNameLength, widest);
  nameColumn_ = nameColumn - static_cast<int>(nameWidth_ - entryNameLength);
}

void ScreenListing::printHeader(const DirectoryListing& listing) {
  RunValues& run = program_.run;
  box_.open();
  const std::string path = longNames_ ? cp437Text(longDirectoryPath(listing)) : listing.dirPath;
  box_.text(" " + upperAscii(run.driveText) + path);
  // A long path takes a line of its own, and so does one that would reach the
  // byte total's column, so that the box keeps both its sides. A path that ran
  // past the screen edge has wrapped, so its length decides, not the cursor.
  if (path.size() > longPathLength || program_.console.cursorColumn() > bytesColumn) {
    box_.close();
    ++run.lineCount;
    box_.open();
  }
  box_.tab(bytesColumn);
  box_.text(directoryBytesText(listing.dirBytes, formatFitted));
  box_.close();
  pauseCheck(program_, questions_);
  ++run.lineCount;
}

void ScreenListing::printEntry(const FileInfo& info, const FileEntry& entry) {
  const CatalogSettings& settings = program_.settings;
  box_.open();
  box_.tab(nameColumn_);
  // A size too wide for its picture is rounded, so the box keeps its side.
  const std::string name = longNames_ ? longNameCell(entry, nameWidth_) : nameText(entry);
  if (entry.unreadableArchive)
    box_.text(std::string(unreadableArchiveText));
  else
    box_.text(name + sizeDateTimeText(info, settings.dateOrder, settings.dateSeparator, formatFitted) + "  ");
  box_.close();
  ++program_.run.lineCount;
  pauseCheck(program_, questions_);
}

void pauseCheck(Program& program, RunQuestions& questions) {
  RunValues& run = program.run;
  const Key key = questions.stopKey(program);
  if (!key.empty()) {
    run.stop = RunStop::running;
    if (stopsScreenListing(upperAscii(key))) {
      run.stop = RunStop::stopped;
      return;
    }
  }
  if (run.stop != RunStop::running) return;
  ++run.screenLines;
  ++run.screenLinesTotal;
  if (run.screenLinesTotal < 18 || run.screenLines < 22) return;
  run.stop = questions.pauseAnswer(program);
  run.screenLines = 0;
}

void ScreenListing::directoryHead(const DirectoryListing& listing) {
  RunValues& run = program_.run;
  if (listing.dirPath != "\\" && program_.settings.directorySpacing) {
    box_.open();
    box_.close();
    ++run.lineCount;
  }
  printHeader(listing);
  if (run.stop == RunStop::stopped) program_.console.playSound(soundEffect::listingStopped);
}

void ScreenListing::holdStop() {
  stopHeld_ = program_.run.stop == RunStop::stopped;
  if (stopHeld_) program_.run.stop = RunStop::running;
}

void ScreenListing::releaseStop() {
  if (stopHeld_) program_.run.stop = RunStop::stopped;
  stopHeld_ = false;
}

// The entries are listed to the end even when the pause check is told to
// stop; the stop is seen at the next header, or as the walk goes back up.
void ScreenListing::directoryEntries(const DirectoryListing& listing) {
  if (longNames_) fitNameColumn(listing);
  for (const FileEntry& entry : listing.entries) printEntry(entryInfo(listing, entry), entry);
  holdStop();
}

// In the entries' place and columns, paced like an entry.
void ScreenListing::directoryUnreadable(const DirectoryListing&) {
  box_.open();
  box_.tab(nameColumn);
  box_.text(unreadableDirectoryText);
  box_.close();
  ++program_.run.lineCount;
  pauseCheck(program_, questions_);
  holdStop();
}

void ScreenListing::directoryEnd(const DirectoryListing&) {
  releaseStop();
  pauseCheck(program_, questions_);
}

}  // namespace catlabel
