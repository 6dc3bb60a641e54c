#include "output/screen_layout.h"

#include "catalog/program_disk.h"
#include "core/builtin_tables.h"
#include "core/program.h"
#include "output/listing_date_time.h"
#include "output/listing_head.h"
#include "output/listing_texts.h"
#include "core/number_format.h"
#include "output/run_questions.h"
#include "output/screen_box.h"
#include "output/screen_listing.h"

namespace catlabel {

namespace {

constexpr int boxLeft = ScreenBox::leftColumn;
constexpr int boxRight = ScreenBox::rightColumn;
constexpr int boxWidth = 50;
constexpr int topDateTimeColumn = 30;
constexpr int filesColumn = 23;
constexpr int createdByColumn = 42;
constexpr int screenPageLines = 20;

void separator(ScreenBox& box) {
  using namespace builtin::borderRow;
  box.rule(separatorLeft, separatorLine, separatorRight);
}

// The top of the box down to the separator above the first directory.
void printHead(Program& program, ScreenBox& box) {
  using namespace builtin::borderRow;
  RunValues& run = program.run;
  const CatalogSettings& settings = program.settings;
  box.rule(topLeft, horizontal, topRight);
  run.screenLines = 1;
  if (settings.blankLineAtTop) {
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
  const bool spaceAtTop = settings.totalSpaceAtTop, dateAtTop = settings.dateTimeAtTop;
  if (titleUnderlined(settings, run)) {
    separator(box);
    ++run.screenLines;
  }
  if (spaceAtTop) {
    // A figure too wide for its picture is rounded, so the box keeps its side.
    box.sideLine(boxLeft + 1, freeSpaceLine(run, pictures::screenTotal, pictures::screenFree, formatFitted));
    run.screenLines = 4;
  }
  if (dateAtTop) {
    box.sideLine(topDateTimeColumn, listingDateTime(program.console).text());
    ++run.screenLines;
  }
  separator(box);
  run.pageLines = screenPageLines;
}

void printWalk(Program& program, ScreenBox& box, RunQuestions& questions) {
  RunValues& run = program.run;
  ScreenListing listing(program, questions);
  scanDirectory(program, listing, Step::runListing);
  if (run.stop == RunStop::stopped) return;
  separator(box);
  if (program.settings.dateTimeAtBottom)
    box.sideLine(filesColumn, framedFilesLine(run.totalFiles, listingDateTime(program.console).text()));
}

void printFoot(Program& program, ScreenBox& box) {
  using namespace builtin::borderRow;
  box.sideLine(createdByColumn, program.state.createdByText + "   ");
  box.rule(bottomLeft, horizontal, bottomRight);
}

}  // namespace

void printScreenListing(Program& program, RunQuestions& questions) {
  Console& console = program.console;
  const SavedRect saved = console.saveRect(1, 1, Console::rows, Console::columns);
  console.setColour(colour::grey, colour::blue);
  console.clearScreen();
  questions.screenListingStarts(program);
  ScreenBox box(program, questions);
  printHead(program, box);
  if (program.settings.printFileNames) printWalk(program, box, questions);
  printFoot(program, box);
  questions.screenListingRead(program);
  console.clearScreen();
  console.restoreRect(saved);
}

}  // namespace catlabel
