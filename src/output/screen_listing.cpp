#include "output/screen_listing.h"

#include <algorithm>

#include "core/extra_settings_file.h"
#include "core/long_names.h"
#include "core/program.h"
#include "output/listing_texts.h"
#include "output/long_name_cells.h"
#include "platform/short_names.h"

namespace catlabel {

namespace {

constexpr int bytesColumn = 44;
constexpr std::size_t longPathLength = 30;
constexpr int nameColumn = 19;
// The widest name column: from the column after the box's side and a blank.
constexpr int firstNameColumn = ScreenBox::leftColumn + 2;
constexpr int promptRow = 25;
constexpr int promptColumn = 10;
constexpr int promptBlankWidth = 60;

bool isQuitKey(const std::string& key) { return key == "Q" || key == keys::escape; }

}  // namespace

ScreenListing::ScreenListing(Program& program)
    : program_(program),
      box_(program),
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
  pauseCheck(program_);
  ++run.lineCount;
}

void ScreenListing::printEntry(const FileInfo& info, const FileEntry& entry) {
  const CatalogSettings& settings = program_.settings;
  box_.open();
  box_.tab(nameColumn_);
  // A size too wide for its picture is rounded, so the box keeps its side.
  const std::string name = longNames_ ? longNameCell(entry, nameWidth_) : nameText(entry);
  box_.text(name + sizeDateTimeText(info, settings.dateOrder, settings.dateSeparator, formatFitted) + "  ");
  box_.close();
  ++program_.run.lineCount;
  pauseCheck(program_);
}

namespace {

std::string keyText(int code) {
  if (code < 0) return std::string{'\0', static_cast<char>(-code)};
  return upperAscii(std::string(1, static_cast<char>(code)));
}

void pausePrompt(Program& program) {
  Console& console = program.console;
  RunValues& run = program.run;
  const int row = console.cursorRow();
  console.setColour(colour::yellow);
  console.locate(promptRow, promptColumn);
  console.printText(pausePromptText);
  console.setColour(colour::grey);
  run.quitFlag = keyText(console.waitKey());
  run.screenLines = 0;
  if (isQuitKey(run.quitFlag)) run.quitFlag = quitText;
  console.locate(promptRow, promptColumn);
  console.printText(std::string(promptBlankWidth, ' '));
  console.locate(row, 1);
}

}  // namespace

void pauseCheck(Program& program) {
  RunValues& run = program.run;
  const Key key = program.console.pollKey();
  if (!key.empty()) {
    run.quitFlag.clear();
    if (isQuitKey(upperAscii(key))) {
      run.quitFlag = quitText;
      return;
    }
  }
  if (run.quitFlag == nonstopText || run.quitFlag == quitText) return;
  ++run.screenLines;
  ++run.screenLinesTotal;
  if (run.screenLinesTotal < 18 || run.screenLines < 22) return;
  pausePrompt(program);
}

bool ScreenListing::directoryHead(const DirectoryListing& listing) {
  RunValues& run = program_.run;
  if (listing.dirPath != "\\" && program_.settings.directorySpacing == 0) {
    box_.open();
    box_.close();
    ++run.lineCount;
  }
  printHeader(listing);
  if (run.quitFlag != quitText) return false;
  program_.console.playSound(soundEffect::listingStopped);
  return true;
}

// The entries are listed to the end even when the pause check is told to
// stop; the stop is seen at the next header.
bool ScreenListing::directoryEntries(const DirectoryListing& listing) {
  if (longNames_) fitNameColumn(listing);
  for (const FileEntry& entry : listing.entries) printEntry(entryInfo(listing, entry), entry);
  return false;
}

// In the entries' place and columns, paced like an entry.
bool ScreenListing::directoryUnreadable(const DirectoryListing&) {
  box_.open();
  box_.tab(nameColumn);
  box_.text(unreadableDirectoryText);
  box_.close();
  ++program_.run.lineCount;
  pauseCheck(program_);
  return false;
}

bool ScreenListing::directoryEnd(const DirectoryListing&) {
  pauseCheck(program_);
  return false;
}

}  // namespace catlabel
