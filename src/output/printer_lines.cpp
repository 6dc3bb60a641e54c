#include "output/printer_lines.h"

#include "core/builtin_tables.h"
#include "core/number_format.h"
#include "core/program.h"
#include "output/listing_date_time.h"
#include "output/listing_head.h"
#include "output/listing_texts.h"

namespace catlabel {

namespace {

using namespace builtin::borderRow;

constexpr std::string_view pageWord = "Page";
constexpr char formFeed = '\x0C';

// The emphasis of a centred title line and the printable bytes in it that
// the column counts although they print nothing.
struct Emphasis {
  std::string_view on, off;
  int adjust = 0;
};

Emphasis titleEmphasis(const Program& program) {
  const CatalogSettings& settings = program.settings;
  switch (program.settings.outputDevice) {
    case OutputDevice::laserPrinter:
      return {settings.laserTitleOn, settings.laserTitleOff, settings.laserTitleAdjust};
    case OutputDevice::nonLaserPrinter:
      if (settings.titleCodesLoaded) return {settings.titleOnCodes, settings.titleOffCodes, settings.titleCodeAdjust};
      return {};
    default:
      return {};
  }
}

}  // namespace

bool endsList(int lineCount, int pageLines) { return pageLines > 0 ? lineCount % pageLines == 0 : lineCount == 0; }

PrinterLines::PrinterLines(Program& owner, TextColumns& columns)
    : program(owner),
      run(owner.run),
      out(columns),
      format(owner.formats.rows[static_cast<std::size_t>(owner.settings.formatNumber)]),
      family(layoutFamily(format.code)),
      device(owner.settings.outputDevice) {}

char PrinterLines::border(int row) const { return builtin::borderChar(row, program.settings.borderStyle); }

void PrinterLines::count() { ++run.lineCount; }

void PrinterLines::setSides() {
  const bool cut = endsList(run.lineCount, run.pageLines);
  sideLeft = border(cut ? cutMarkLeft : side);
  sideRight = border(cut ? cutMarkRight : side);
}

void PrinterLines::beginSidedLine() {
  setSides();
  out.text(std::string(1, sideLeft));
}

void PrinterLines::endSidedLine() {
  setSides();
  out.tab(run.listWidth);
  out.text(std::string(1, sideRight));
  out.lineEnd();
}

void PrinterLines::emptyBorderedLine() {
  const std::string sideText(1, border(side));
  out.text(sideText);
  out.tab(run.listWidth);
  out.text(sideText);
  out.lineEnd();
}

void PrinterLines::borderLine(int leftRow, int middleRow, int rightRow) {
  const std::size_t middle = run.leftMargin > 0 ? static_cast<std::size_t>(run.leftMargin) : 0;
  out.text(border(leftRow) + std::string(middle, border(middleRow)) + border(rightRow));
  out.lineEnd();
}

void PrinterLines::centerLine(bool withSides) {
  if (centerText.empty()) return;
  const std::string sideText(1, border(side));
  if (withSides) out.text(sideText);
  out.tab(centerTab);
  const Emphasis emphasis = titleEmphasis(program);
  out.text(emphasis.on);
  out.text(centerText);
  out.text(emphasis.off);
  if (withSides) {
    out.tab(run.listWidth + emphasis.adjust);
    out.text(sideText);
  }
  out.lineEnd();
  count();
}

void PrinterLines::emptyLines(int lines) {
  for (int line = 0; line < lines; ++line) out.lineEnd();
}

// The foot of the full page, a form feed, and the head of the next page
// unless this is the final fill.
void PrinterLines::pageBreak(int& lines) {
  ++run.pageNumber;
  emptyLines(run.pageLines - 3 - lines + 1);
  out.tab(run.leftMargin);
  out.text(dateText());
  out.tab(run.listWidth + run.leftMargin - 8);
  out.text(std::string(pageWord) + numberStyle(run.pageNumber) + formFeed);
  lines = 0;
  if (run.pageFlag == PageFlag::finalFill) return;
  if (device == OutputDevice::nonLaserPrinter) lines = 4;
  if (device == OutputDevice::laserPrinter) lines = 2;
  emptyLines(lines);
  if (run.titlePresent > 0) {
    out.tab(run.leftMargin + run.titlePresent);
    out.text(run.titleText);
    out.lineEnd();
    out.lineEnd();
    lines += 2;
  }
}

// A look-ahead asks whether four more lines fit, and leaves
// the count as it was.
void PrinterLines::pageLine() {
  ++run.lineCount;
  int lines = run.lineCount;
  if (run.pageFlag == PageFlag::lookAhead) {
    run.lineCount += 3;
    --lines;
  }
  if (run.lineCount < 1 || run.lineCount > run.pageLines - 5) pageBreak(lines);
  if (run.pageFlag == PageFlag::lookAhead) run.pageFlag = PageFlag::normal;
  run.lineCount = lines;
}

std::string PrinterLines::figure(std::uint64_t value, std::string_view picture) {
  return formatFitted(byteFigure(value), picture);
}

std::string PrinterLines::dateTimeText() const { return listingDateTime(program.console).text(); }

std::string PrinterLines::dateText() const { return listingDateTime(program.console).date; }

std::string PrinterLines::filesText() const {
  return framedFilesLine(run.totalFiles, dateTimeText());
}

}  // namespace catlabel
