#include "catalog/file_listing.h"

#include <stdexcept>

#include "catalog/listing_texts.h"
#include "core/program.h"
#include "output/progress_box.h"
#include "output/text_columns.h"
#include "platform/short_names.h"

namespace catlabel {

namespace {

constexpr std::size_t shortPathLength = 30;
constexpr int nameColumn = 5;

void printHeader(Program& program, TextColumns& out, const DirectoryListing& listing) {
  const std::size_t length = listing.dirPath.size();
  out.text(upperAscii(program.run.driveText) + listing.dirPath);
  if (length > shortPathLength) {
    out.lineEnd();
    ++program.run.lineCount;
    out.spaces(31);
  } else {
    out.spaces(29 - static_cast<int>(length));
  }
  out.text(directoryBytesText(listing.dirBytes));
  out.lineEnd();
  ++program.run.lineCount;
}

void printEntry(Program& program, TextColumns& out, const FileInfo& info, const FileEntry& entry,
                const DirectoryListing& listing) {
  const CatalogSettings& settings = program.settings;
  const std::string name = nameText(entry);
  out.tab(nameColumn);
  out.text(name);
  progressBox(program, ProgressMode::showName, 0, {}, listing.dirPath,
              entry.memberIndex != 0 ? lowerCase(entry.name) : entry.name);
  out.text(sizeDateTimeText(info, settings.dateOrder, settings.dateSeparator));
  out.lineEnd();
  ++program.run.lineCount;
}

}  // namespace

bool printFileDirectory(Program& program, CatalogDisk& disk, const DirectoryListing& listing) {
  RunValues& run = program.run;
  if (run.listing == nullptr) throw std::logic_error("a file listing needs its report file");
  TextColumns& out = *run.listing;
  if (listing.dirPath != "\\" && program.settings.directorySpacing == 0) {
    out.lineEnd();
    ++run.lineCount;
  }
  printHeader(program, out, listing);
  progressBox(program, ProgressMode::open, run.driveLetter, run.driveText, listing.dirPath, {});
  for (const FileEntry& entry : listing.entries) {
    printEntry(program, out, entryInfo(disk, listing, entry), entry, listing);
    if (!program.console.pollKey().empty()) {
      run.quitFlag = quitText;
      program.console.playSound(soundEffect::listingStopped);
      return true;
    }
  }
  return false;
}

}  // namespace catlabel
