#include "catalog/screen_listing.h"

#include "catalog/listing_texts.h"
#include "core/program.h"
#include "output/screen_box.h"
#include "platform/short_names.h"

namespace catlabel {

namespace {

constexpr int bytesColumn = 44;
constexpr std::size_t longPathLength = 30;
constexpr int nameColumn = 19;
constexpr int promptRow = 25;
constexpr int promptColumn = 10;
constexpr int promptBlankWidth = 60;

bool isQuitKey(const std::string& key) { return key == "Q" || key == keys::escape; }

void printHeader(Program& program, ScreenBox& box, const DirectoryListing& listing) {
  RunValues& run = program.run;
  box.open();
  box.text(" " + upperAscii(run.driveText) + listing.dirPath);
  // A long path takes a line of its own, and so does one that would reach the
  // byte total's column, so that the box keeps both its sides. A path that ran
  // past the screen edge has wrapped, so its length decides, not the cursor.
  if (listing.dirPath.size() > longPathLength || program.console.cursorColumn() > bytesColumn) {
    box.close();
    ++run.lineCount;
    box.open();
  }
  box.tab(bytesColumn);
  box.text(directoryBytesText(listing.dirBytes));
  box.close();
  pauseCheck(program);
  ++run.lineCount;
}

void printEntry(Program& program, ScreenBox& box, const FileInfo& info, const FileEntry& entry) {
  const CatalogSettings& settings = program.settings;
  box.open();
  box.tab(nameColumn);
  box.text(nameText(entry) + sizeDateTimeText(info, settings.dateOrder, settings.dateSeparator) + "  ");
  box.close();
  ++program.run.lineCount;
  pauseCheck(program);
}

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

bool printScreenDirectory(Program& program, CatalogDisk& disk, const DirectoryListing& listing) {
  RunValues& run = program.run;
  ScreenBox box(program);
  if (listing.dirPath != "\\" && program.settings.directorySpacing == 0) {
    box.open();
    box.close();
    ++run.lineCount;
  }
  printHeader(program, box, listing);
  if (run.quitFlag == quitText) {
    program.console.playSound(soundEffect::listingStopped);
    return true;
  }
  for (const FileEntry& entry : listing.entries) printEntry(program, box, entryInfo(disk, listing, entry), entry);
  pauseCheck(program);
  return false;
}

}  // namespace catlabel
