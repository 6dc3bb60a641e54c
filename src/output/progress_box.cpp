#include "output/progress_box.h"

#include <algorithm>
#include <string>

#include "catalog/file_entry.h"
#include "core/program.h"
#include "output/progress_counts.h"
#include "platform/volume/drive_path.h"
#include "platform/volume/short_names.h"
#include "screen/placed_text.h"
#include "screen/prompt_regions.h"

namespace catlabel {

namespace {

constexpr int boxRow = 20;
constexpr int countsRow = 22;
constexpr int firstColumn = 6;
// The text stays inside the box, so that nothing of it is left beside the box
// when the box goes; the path gives up its start to leave room for a name.
constexpr std::size_t lineWidth = 74 - firstColumn + 1;
constexpr std::size_t pathRoom = lineWidth - entryNameLength;
constexpr std::string_view cutMark = "...";

// The box is drawn beside the listing: the cursor stays where it was.
void writeBesideCursor(Console& console, int row, int column, std::string_view text, int attribute) {
  const CursorState saved = console.cursor();
  writeAt(console, row, column, text, attribute);
  console.locate(saved.row, saved.column);
}

// Row 22: the counts so far, blanks after them for a shorter text than before.
std::string countsLine(Program& program) {
  std::string counts = progressCountsText(program);
  counts.resize(lineWidth, ' ');
  return counts;
}

void showCounts(Program& program) {
  writeBesideCursor(program.console, countsRow, firstColumn, countsLine(program),
                    Console::makeAttribute(colour::white, colour::red));
}

// Folder after folder the box is drawn again whole, so one that no frame
// would show is not drawn; its texts are made now, as it would show them.
void openBox(Program& program, int driveLetter, std::string_view driveText, std::string_view path) {
  std::string where = upperAscii(driveText);
  if (where.empty() && driveLetter > 0) where = std::string(1, static_cast<char>(driveLetter));
  where = withTrailingBackslash(where + std::string(path));
  if (where.size() > pathRoom) where = std::string(cutMark) + where.substr(where.size() - (pathRoom - cutMark.size()));
  program.run.progressNameColumn = firstColumn + static_cast<int>(where.size());
  program.run.progressNameEnd = 0;
  progressCountsDue(program);
  std::string counts = countsLine(program);
  program.console.drawLatestBox([where = std::move(where), counts = std::move(counts)](Console& console) {
    const int text = Console::makeAttribute(colour::white, colour::red);
    drawBox(console, promptRegion::progress.box);
    writeBesideCursor(console, 21, 29, progressStopText, text);
    writeBesideCursor(console, boxRow, firstColumn, where, text);
    writeBesideCursor(console, countsRow, firstColumn, counts, text);
  });
}

void showName(Program& program, std::string_view name) {
  RunValues& run = program.run;
  std::string shown(name.substr(0, entryNameLength));
  const int end = run.progressNameColumn + static_cast<int>(shown.size());
  if (end < run.progressNameEnd) shown.append(static_cast<std::size_t>(run.progressNameEnd - end), ' ');
  const bool drawn =
      program.console.writeLatest(boxRow, run.progressNameColumn, shown, Console::makeAttribute(colour::white, colour::red));
  // A name kept for the next frame may yet be drawn: the next one covers it.
  run.progressNameEnd = drawn ? end : std::max(end, run.progressNameEnd);
  if (progressCountsDue(program)) showCounts(program);
}

}  // namespace

void progressBox(Program& program, ProgressMode mode, int driveLetter, std::string_view driveText,
                 std::string_view path, std::string_view name) {
  // The counts go on whether or not anything shows them (a batch run shows
  // them on its own line).
  if (mode == ProgressMode::open) ++program.run.progressFolders;
  if (mode == ProgressMode::showName) ++program.run.progressEntries;
  // Nothing shows a batch run's console: drawing a name for every entry
  // into it would be time spent for nobody.
  if (mode != ProgressMode::remove && !program.console.seen()) return;
  switch (mode) {
    case ProgressMode::open:
      openBox(program, driveLetter, driveText, path);
      break;
    case ProgressMode::showName:
      showName(program, name);
      break;
    case ProgressMode::remove:
      closePrompt(program.console, promptRegion::progress);
      break;
  }
}

}  // namespace catlabel
