#pragma once
// Where the label placer (Avery label sheets, disk sleeves) takes part in a
// print run and in the printer commands. The placer itself is not part of
// the program yet: each of these calls does nothing, so that the Avery-Laser
// and Sleeve devices print the listing as it is, without placing it.
#include "core/text_columns.h"

namespace catlabel {

struct Program;

// Before a run: on Avery-Laser the position and the copies are chosen; on
// the other printer devices a pending Avery sheet is finished. False when
// the user cancelled, and the run ends at once.
bool placeLabelBeforeRun(Program& program);

// The sleeve set-up sent before a run on Sleeve on LJ 3. False when the user
// cancelled.
bool setUpSleeve(Program& program, TextColumns& out);

// After a run: a full Avery sheet is ejected, the sleeve is reset and ejected.
void finishLabelRun(Program& program, TextColumns& out, bool stopped);

// After Eject Page and the printer resets on Avery-Laser: the sheet has been
// taken out, and its used positions are forgotten.
void releaseLabelSheet(Program& program);

}  // namespace catlabel
