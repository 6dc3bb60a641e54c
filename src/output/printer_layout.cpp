#include "output/printer_layout.h"

#include "catalog/program_disk.h"
#include "core/builtin_tables.h"
#include "core/number_format.h"
#include "core/printer_channel.h"
#include "core/program.h"
#include "output/device_strings.h"
#include "output/label_placer.h"
#include "output/listing_head.h"
#include "output/printer_job.h"
#include "output/printer_lines.h"
#include "output/printer_listing.h"

namespace catlabel {

namespace {

using namespace builtin::borderRow;

// The small pictures fit the narrow lists; the others have room for more.
bool smallFigures(const FormatSpec& format) {
  for (std::string_view code : {"P3C", "P2S", "P5", "P3X3", "P3X5"})
    if (format.code == code) return true;
  return false;
}

int volumeTab(const RunValues& run) { return (run.listWidth - static_cast<int>(run.volumeText.size())) / 2; }

// The walk between head and foot; false when the user stopped it.
bool walk(PrinterLines& lines, RunQuestions& questions) {
  PrinterListing listing(lines, questions);
  scanDirectory(lines.program, listing, Step::runListing);
  return lines.run.stop != RunStop::stopped;
}

void separator(PrinterLines& lines) {
  lines.borderLine(separatorLeft, separatorLine, separatorRight);
  lines.count();
}

void centerTitleAndVolume(PrinterLines& lines, bool withSides) {
  const RunValues& run = lines.run;
  lines.centerText = run.titleText;
  lines.centerTab = run.titleTab;
  lines.centerLine(withSides);
  lines.centerText = run.volumeText;
  lines.centerTab = volumeTab(run) + 1;
  lines.centerLine(withSides);
}

// A sided line holding the text at the column.
void sidedTextLine(PrinterLines& lines, int column, std::string_view text) {
  lines.beginSidedLine();
  lines.out.tab(column);
  lines.out.text(text);
  lines.endSidedLine();
  lines.count();
}

void borderedSpaceLine(PrinterLines& lines) {
  TextColumns& out = lines.out;
  const FormatSpec& format = lines.format;
  const bool small = smallFigures(format);
  out.text(std::string(1, lines.border(side)));
  out.tab(format.totalTab);
  out.text(PrinterLines::figure(lines.run.totalBytes, small ? pictures::smallListTotal : pictures::largeListTotal));
  if (format.bytesFreeTab > 0) out.tab(format.bytesFreeTab);
  out.text(PrinterLines::figure(lines.run.freeBytes, small ? pictures::smallListFree : pictures::largeListFree));
  out.tab(lines.run.listWidth);
  out.text(std::string(1, lines.border(side)));
  out.lineEnd();
  lines.count();
}

void borderedHead(PrinterLines& lines) {
  const CatalogSettings& settings = lines.program.settings;
  const RunValues& run = lines.run;
  lines.borderLine(topLeft, horizontal, topRight);
  lines.count();
  if (settings.blankLineAtTop) {
    lines.emptyBorderedLine();
    lines.count();
  }
  centerTitleAndVolume(lines, true);
  if (titleUnderlined(settings, run)) separator(lines);
  if (settings.totalSpaceAtTop) borderedSpaceLine(lines);
  if (settings.dateTimeAtTop) sidedTextLine(lines, (run.listWidth - 18) / 2, lines.dateTimeText());
  separator(lines);
}

// A list shorter than pageLines is filled, so that lists printed one after
// the other are exactly pageLines lines apart.
void borderedFoot(PrinterLines& lines) {
  const RunValues& run = lines.run;
  while (run.lineCount < run.pageLines - (run.reserveLine ? 1 : 0) - 2) {
    lines.count();
    lines.emptyBorderedLine();
  }
  lines.beginSidedLine();
  lines.out.tab(lines.format.createdTab);
  lines.out.text(lines.program.state.createdByText);
  lines.endSidedLine();
  lines.borderLine(bottomLeft, horizontal, bottomRight);
}

// A line of the page listing: the text at the column, then pageLine.
void pageTextLine(PrinterLines& lines, int column, std::string_view text) {
  lines.out.tab(column);
  lines.out.text(text);
  lines.out.lineEnd();
  lines.pageLine();
}

void pageHead(PrinterLines& lines) {
  RunValues& run = lines.run;
  const CatalogSettings& settings = lines.program.settings;
  const FormatSpec& format = lines.format;
  run.pageNumber = 0;
  run.pageFlag = PageFlag::normal;
  // The first page's count starts one higher than the top margin's lines.
  const int topMargin = lines.device == OutputDevice::nonLaserPrinter ? 4 : 2;
  for (int line = 0; line < topMargin; ++line) lines.out.lineEnd();
  run.lineCount = topMargin + 1;
  if (!run.titleText.empty()) pageTextLine(lines, run.leftMargin + run.titleTab, run.titleText);
  if (!run.volumeText.empty()) pageTextLine(lines, run.leftMargin + volumeTab(run), run.volumeText);
  if (settings.totalSpaceAtTop) {
    lines.out.tab(run.leftMargin + format.totalTab);
    lines.out.text(PrinterLines::figure(run.totalBytes, pictures::largeListTotal));
    pageTextLine(lines, run.leftMargin + format.bytesFreeTab,
                 PrinterLines::figure(run.freeBytes, pictures::largeListFree));
  }
  if (settings.dateTimeAtTop) pageTextLine(lines, (run.listWidth - 21) / 2 + run.leftMargin, lines.dateTimeText());
}

void emptyPageLine(PrinterLines& lines) {
  lines.out.lineEnd();
  lines.pageLine();
}

// The last page is filled to its footer and form feed.
void pageFoot(PrinterLines& lines) {
  RunValues& run = lines.run;
  pageTextLine(lines, run.leftMargin + lines.format.createdTab, lines.program.state.createdByText);
  const int lastPage = run.pageNumber;
  run.pageFlag = PageFlag::finalFill;
  while (run.pageNumber == lastPage) emptyPageLine(lines);
}

void labelHead(PrinterLines& lines) {
  const CatalogSettings& settings = lines.program.settings;
  const RunValues& run = lines.run;
  TextColumns& out = lines.out;
  if (settings.blankLineAtTop) {
    out.lineEnd();
    lines.count();
  }
  centerTitleAndVolume(lines, false);
  if (settings.totalSpaceAtTop) {
    out.text(PrinterLines::figure(run.totalBytes, pictures::smallListTotal));
    if (lines.format.bytesFreeTab > 0) out.tab(lines.format.bytesFreeTab);
    out.text(PrinterLines::figure(run.freeBytes, pictures::smallListFree));
    out.lineEnd();
    lines.count();
  }
  if (settings.dateTimeAtTop) {
    out.tab((run.listWidth - 18) / 2);
    out.text(lines.dateTimeText());
    out.lineEnd();
    lines.count();
  }
}

// Formats 13 and 15 on Avery sheets are not padded to the label height.
bool labelPadded(const PrinterLines& lines) {
  const int formatNumber = lines.program.settings.formatNumber;
  return lines.device != OutputDevice::averyLaser || (formatNumber != 13 && formatNumber != 15);
}

void labelFoot(PrinterLines& lines) {
  const RunValues& run = lines.run;
  if (run.reserveLine) lines.count();  // the after-codes' line
  if (!labelPadded(lines) || run.pageLines <= 0) return;
  while (!endsList(run.lineCount, run.pageLines)) {
    lines.out.lineEnd();
    lines.count();
  }
}

// What follows the walk: the files line, between rules or blank lines.
void borderedAfterWalk(PrinterLines& lines) {
  separator(lines);
  if (lines.program.settings.dateTimeAtBottom) sidedTextLine(lines, lines.format.filesTab, lines.filesText());
}

void pageAfterWalk(PrinterLines& lines) {
  emptyPageLine(lines);
  if (lines.program.settings.dateTimeAtBottom)
    pageTextLine(lines, lines.run.leftMargin + lines.format.filesTab, lines.filesText());
  emptyPageLine(lines);
}

void labelAfterWalk(PrinterLines& lines) {
  if (!lines.program.settings.dateTimeAtBottom) return;
  lines.out.tab(lines.format.filesTab);
  lines.out.text(lines.filesText());
  lines.out.lineEnd();
  lines.count();
}

// The parts of the frame of each family.
struct FrameParts {
  void (*head)(PrinterLines&);
  void (*afterWalk)(PrinterLines&);
  void (*foot)(PrinterLines&);
};

FrameParts framePartsOf(LayoutFamily family) {
  switch (family) {
    case LayoutFamily::borderedList: break;
    case LayoutFamily::page: return {pageHead, pageAfterWalk, pageFoot};
    case LayoutFamily::label: return {labelHead, labelAfterWalk, labelFoot};
  }
  return {borderedHead, borderedAfterWalk, borderedFoot};
}

// The head, the walk and the foot of the format's family; false when the
// user stopped the walk: the foot is then left out.
bool printFrame(Program& program, TextColumns& out, RunQuestions& questions) {
  PrinterLines lines(program, out);
  setLineWidth(program, lines.format);
  const FrameParts frame = framePartsOf(lines.family);
  frame.head(lines);
  if (program.settings.printFileNames) {
    if (!walk(lines, questions)) return false;
    frame.afterWalk(lines);
  }
  frame.foot(lines);
  return true;
}

}  // namespace

void printPrinterListing(Program& program, RunQuestions& questions) {
  RunValues& run = program.run;
  run.reserveLine = program.settings.outputDevice == OutputDevice::nonLaserPrinter && run.compressed;
  PrinterJob job(program, Step::runListing);
  TextColumns& out = job.out();
  if (startDevice(program, out, questions)) {
    const bool completed = printFrame(program, out, questions);
    if (completed) endDevice(program, out);
    finishLabelRun(program, out, !completed);
  }
  job.finish();
}

}  // namespace catlabel
