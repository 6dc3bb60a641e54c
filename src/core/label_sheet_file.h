#pragma once
// CATLABEL.AVY in the settings directory: the Avery sheet in the printer, so
// that a sheet put back in the drawer half used is known at the next start.
// Two lines in number style: the sheet size (0, 9 or 12), then the flags of
// positions 1 to 12 (1 used, 0 free).
#include <string>
#include <vector>

#include "core/label_sheet.h"

namespace catlabel {

struct Program;

std::vector<std::string> labelSheetFileLines(const LabelSheet& sheet);

// The kept sheet; a fresh one when the file is missing, short or damaged.
// Never fails and never shows a box.
LabelSheet readLabelSheet(Program& program);

// Writes the placer's sheet when it differs from what the file holds. The new
// file replaces the old one only once it is whole; a failure keeps the old
// file, and its reason stays in program.labels.sheetNotSaved for the front
// end to report, until a later save succeeds.
void keepLabelSheet(Program& program);

// Takes the settings directory's lock for a run's label jobs (waiting a
// bounded time for another run to let go) and reads the sheet again, as the
// runs before may have used positions. False when another run kept it all
// that time. A directory that cannot be locked is used without the lock.
bool holdLabelSheet(Program& program);
void releaseLabelSheetLock(Program& program);

}  // namespace catlabel
