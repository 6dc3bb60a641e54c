#include "output/printer_listing.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/extra_settings_file.h"
#include "core/long_names.h"
#include "core/program.h"
#include "output/listing_texts.h"
#include "output/long_name_cells.h"
#include "output/progress_box.h"
#include "output/run_questions.h"
#include "platform/volume/drive_path.h"
#include "platform/volume/short_names.h"

namespace catlabel {

namespace {

// A path this much shorter than the byte total's column still shares its line.
constexpr int listPathRoom = 4;
constexpr int labelHeaderRoom = 22;
constexpr int pageHeaderRoom = 18;

int lengthOf(const std::string& text) { return static_cast<int>(text.size()); }

}  // namespace

// Under long names the folders' own names, held to the longest 8.3 path
// the heads already make room for.
std::string PrinterListing::shownPath(const DirectoryListing& listing) const {
  if (!longNamesShown(lines_.program)) return listing.dirPath;
  return cp437Text(fittedName(longDirectoryPath(listing), maxSpecLength));
}

std::string PrinterListing::pathText(const DirectoryListing& listing) const {
  return upperAscii(lines_.run.driveText) + shownPath(listing);
}

bool PrinterListing::spacedFromTheLast(const DirectoryListing& listing) const {
  return listing.dirPath != "\\" && lines_.program.settings.directorySpacing;
}

void PrinterListing::listHeader(const DirectoryListing& listing) {
  TextColumns& out = lines_.out;
  if (spacedFromTheLast(listing)) {
    lines_.beginSidedLine();
    lines_.endSidedLine();
    lines_.count();
  }
  lines_.beginSidedLine();
  out.text(" " + pathText(listing));
  if (lengthOf(shownPath(listing)) + listPathRoom >= lines_.format.dirTotalTab) {
    lines_.endSidedLine();
    lines_.beginSidedLine();  // with the sides of the line just ended
    lines_.count();
  }
  out.tab(lines_.format.dirTotalTab);
  out.text(PrinterLines::figure(listing.dirBytes, pictures::directoryBytesWord));
  lines_.endSidedLine();
  lines_.count();
}

// The byte total ends no line: the first entry's TAB begins the next one.
void PrinterListing::labelHeader(const DirectoryListing& listing) {
  TextColumns& out = lines_.out;
  if (spacedFromTheLast(listing)) {
    out.lineEnd();
    lines_.count();
  }
  out.text(pathText(listing));
  if (lines_.run.listWidth - lengthOf(shownPath(listing)) - labelHeaderRoom < 0) {
    out.lineEnd();
    lines_.count();
  }
  out.tab(lines_.format.dirTotalTab);
  out.text(PrinterLines::figure(listing.dirBytes, pictures::directoryBytesWord));
  lines_.count();
}

// The look-ahead breaks the page first when the header and its first lines
// would not fit.
void PrinterListing::pageHeader(const DirectoryListing& listing) {
  TextColumns& out = lines_.out;
  RunValues& run = lines_.run;
  if (spacedFromTheLast(listing)) {
    out.lineEnd();
    lines_.pageLine();
  }
  run.pageFlag = PageFlag::lookAhead;
  lines_.pageLine();
  out.tab(run.leftMargin);
  out.text(pathText(listing));
  if (run.listWidth - lengthOf(shownPath(listing)) - pageHeaderRoom < 0) {
    out.lineEnd();
    lines_.pageLine();
  }
  out.tab(lines_.format.dirTotalTab + run.leftMargin);
  out.text(directoryBytesText(listing.dirBytes, formatFitted));
  out.lineEnd();
  lines_.pageLine();
}

void PrinterListing::directoryHead(const DirectoryListing& listing) {
  switch (lines_.family) {
    case LayoutFamily::borderedList: listHeader(listing); break;
    case LayoutFamily::label: labelHeader(listing); break;
    case LayoutFamily::page: pageHeader(listing); break;
  }
  RunValues& run = lines_.run;
  progressBox(lines_.program, ProgressMode::open, run.driveLetter, run.driveText, listing.dirPath, {});
}

// On continuous label stock the gap between two labels is skipped.
void PrinterListing::beginRow() {
  RunValues& run = lines_.run;
  if (run.boxed) {
    lines_.beginSidedLine();
    return;
  }
  const int skip = lines_.program.settings.labelGapSkipLines;
  if (lines_.device != OutputDevice::nonLaserPrinter || skip <= 0) return;
  if (!endsList(skip + run.lineCount - 1, run.pageLines) || run.pageLines <= 0) return;
  for (int line = 0; line < skip; ++line) {
    lines_.out.lineEnd();
    lines_.count();
  }
}

void PrinterListing::printCell(int column, const FileEntry& entry, const FileInfo& info,
                               const DirectoryListing& listing) {
  TextColumns& out = lines_.out;
  const CatalogSettings& settings = lines_.program.settings;
  const int shift = lines_.family == LayoutFamily::page ? lines_.run.leftMargin : 0;
  const int tab = lines_.format.columnTabs[static_cast<std::size_t>(column)] + shift;
  out.tab(tab);
  if (entry.unreadableArchive) {
    // Cut to the cell: up to the next column, or to the list's edge.
    const int next = column < entryColumnCount(lines_.format)
                         ? lines_.format.columnTabs[static_cast<std::size_t>(column + 1)] + shift - 1
                         : lines_.run.listWidth + shift - (lines_.run.boxed ? 1 : 0);
    out.text(unreadableArchiveText.substr(0, static_cast<std::size_t>(std::max(next - tab, 0))));
    return;
  }
  out.text(longNamesShown(lines_.program) ? longNameCell(entry, entryNameLength) : nameText(entry));
  progressBox(lines_.program, ProgressMode::showName, 0, {}, listing.dirPath, shownName(entry));
  switch (lines_.format.infoKind) {
    case InfoKind::size: out.text(formatFitted(info.size, pictures::narrowSize)); break;
    case InfoKind::date: out.text(" " + dateText(info, settings.dateOrder, settings.dateSeparator) + " "); break;
    case InfoKind::sizeDateTime:
      out.text(sizeDateTimeText(info, settings.dateOrder, settings.dateSeparator, formatFitted));
      break;
    case InfoKind::nameOnly: break;
  }
}

// A page listing counts the row through pageLine, which breaks the page.
void PrinterListing::endRow() {
  if (lines_.run.boxed)
    lines_.endSidedLine();
  else
    lines_.out.lineEnd();
  if (lines_.family == LayoutFamily::page)
    lines_.pageLine();
  else
    lines_.count();
}

void PrinterListing::directoryEntries(const DirectoryListing& listing) {
  const int entries = static_cast<int>(listing.entries.size());
  const int columns = entryColumnCount(lines_.format);
  const int rows = (entries + columns - 1) / columns;
  for (int row = 0; row < rows; ++row) {
    beginRow();
    for (int column = 1; column <= columns; ++column) {
      const int index = row + (column - 1) * rows;
      if (index >= entries) break;
      const FileEntry& entry = listing.entries[static_cast<std::size_t>(index)];
      printCell(column, entry, entryInfo(listing, entry), listing);
    }
    endRow();
    if (stoppedByKey()) return;
  }
}

bool PrinterListing::stoppedByKey() {
  questions_.listingProgress(lines_.program);
  if (questions_.stopKey(lines_.program).empty()) return false;
  lines_.run.stop = RunStop::stopped;
  return true;
}

// One row in the first column, cut to what the list's width leaves of it.
void PrinterListing::directoryUnreadable(const DirectoryListing&) {
  const int shift = lines_.family == LayoutFamily::page ? lines_.run.leftMargin : 0;
  const int column = std::max(lines_.format.columnTabs[1], 1) + shift;
  const int room = lines_.run.listWidth + shift - column - (lines_.run.boxed ? 1 : 0);
  beginRow();
  lines_.out.tab(column);
  lines_.out.text(unreadableDirectoryText.substr(0, static_cast<std::size_t>(std::max(room, 0))));
  endRow();
  stoppedByKey();
}

}  // namespace catlabel
