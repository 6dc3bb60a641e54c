#pragma once
// The screen on which the formats offered by the Format parameter are
// marked, in three columns.
#include "platform/console/console.h"

namespace catlabel {

struct Program;
struct CatalogSettings;

// Runs until Esc, Enter or F10; the format under the cursor (or the nearest
// offered one) becomes the current format.
void runFormatMenu(Program& program);

// The rows of one column: (formatCount + 2) / 3.
int formatsPerColumn(int formatCount);
// Where a cursor key takes the cursor; the same row for any other key.
int formatMenuMove(const Key& key, int cursorRow, int formatCount);
// Space on a row: a hidden row is offered again; an offered one is hidden
// unless it is the last offered. True when the mark changed.
bool toggleFormatOffered(CatalogSettings& settings, int row, int formatCount);
// The format chosen on closing at the row: the first offered row from it
// down to the end, else the nearest offered row above it.
int formatAfterClosing(const CatalogSettings& settings, int row, int formatCount);

}  // namespace catlabel
