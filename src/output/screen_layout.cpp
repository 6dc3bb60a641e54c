#include "output/screen_layout.h"

#include "catalog/directory_listing.h"
#include "catalog/program_disk.h"
#include "core/builtin_tables.h"
#include "core/program.h"
#include "output/listing_date_time.h"
#include "output/listing_head.h"
#include "output/number_format.h"

namespace catlabel {

namespace {

constexpr int boxLeft = 15;
constexpr int boxRight = 64;
constexpr int boxWidth = 50;
constexpr int innerWidth = boxRight - boxLeft - 1;
constexpr int topDateTimeColumn = 30;
constexpr int filesColumn = 23;
constexpr int createdByColumn = 42;
constexpr int screenPageLines = 20;

// Lines of the box, printed at the cursor the way the listing prints its own.
class Box {
 public:
  explicit Box(Program& program) : console_(program.console), style_(program.settings.borderStyle) {}

  void tab(int column) {
    if (console_.cursorColumn() > column) console_.printText("", true);
    if (console_.cursorColumn() < column)
      console_.printText(std::string(static_cast<std::size_t>(column - console_.cursorColumn()), ' '));
  }
  void text(std::string_view text) { console_.printText(text); }
  void endLine() { console_.printText("", true); }

  // A line across the box: its two ends and the character between them.
  void rule(int left, int middle, int right) {
    tab(boxLeft);
    text(std::string(1, border(left)) + std::string(innerWidth, border(middle)) + border(right));
    endLine();
  }
  // A line inside the sides, with the text at a column.
  void sideLine(int column, std::string_view content) {
    open();
    tab(column);
    text(content);
    close();
  }
  void open() {
    tab(boxLeft);
    text(std::string(1, border(builtin::borderRow::side)));
  }
  void close() {
    tab(boxRight);
    text(std::string(1, border(builtin::borderRow::side)));
    endLine();
  }

 private:
  char border(int row) const { return builtin::borderChar(row, style_); }
  Console& console_;
  int style_;
};

void separator(Box& box) {
  using namespace builtin::borderRow;
  box.rule(separatorLeft, separatorLine, separatorRight);
}

// The title, the volume, free space and the date: steps 2 to 9.
void printHead(Program& program, Box& box) {
  using namespace builtin::borderRow;
  RunValues& run = program.run;
  const CatalogSettings& settings = program.settings;
  box.rule(topLeft, horizontal, topRight);
  run.screenLines = 1;
  if (settings.blankLineAtTop == 1) {
    box.open();
    box.close();
    run.screenLines = 2;
  }
  if (run.titlePresent != 0) {
    // A title as wide as the list would cover the right side.
    const int column = boxLeft + run.titleTab;
    box.sideLine(column, std::string_view(run.titleText).substr(0, static_cast<std::size_t>(boxRight - column)));
    ++run.screenLines;
  }
  if (!run.volumeText.empty()) {
    box.sideLine(boxLeft + (boxWidth - static_cast<int>(run.volumeText.size())) / 2, run.volumeText);
    ++run.screenLines;
  }
  const bool spaceAtTop = settings.totalSpaceAtTop == 0, dateAtTop = settings.dateTimeAtTop == 1;
  if (settings.titleUnderline == 1 && (spaceAtTop || dateAtTop) && (run.titlePresent != 0 || !run.volumeText.empty())) {
    separator(box);
    ++run.screenLines;
  }
  if (spaceAtTop) {
    box.sideLine(boxLeft + 1, freeSpaceLine(run, pictures::screenTotal, pictures::screenFree));
    run.screenLines = 4;
  }
  if (dateAtTop) {
    box.sideLine(topDateTimeColumn, listingDateTime(program.console).text());
    ++run.screenLines;
  }
  separator(box);
  run.pageLines = screenPageLines;
}

void printWalk(Program& program, Box& box) {
  RunValues& run = program.run;
  scanDirectory(program);
  if (run.quitFlag == quitText) return;
  separator(box);
  if (program.settings.dateTimeAtBottom == 0)
    box.sideLine(filesColumn, numberStyle(run.totalFiles) + std::string(screenFilesText) + listingDateTime(program.console).text());
}

void printFoot(Program& program, Box& box) {
  using namespace builtin::borderRow;
  box.sideLine(createdByColumn, program.state.createdByText + "   ");
  box.rule(bottomLeft, horizontal, bottomRight);
}

}  // namespace

void printScreenListing(Program& program) {
  Console& console = program.console;
  const SavedRect saved = console.saveRect(1, 1, Console::rows, Console::columns);
  console.setColour(colour::grey, colour::blue);
  console.clearScreen();
  Box box(program);
  printHead(program, box);
  if (program.settings.printFileNames == 0) printWalk(program, box);
  printFoot(program, box);
  console.printText(screenContinueText);
  console.waitKey();
  console.clearScreen();
  console.restoreRect(saved);
}

}  // namespace catlabel
