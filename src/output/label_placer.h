#pragma once
// The label placer: where a label goes on an Avery sheet (5196 or 5197) and
// how many copies, the position command before each label, the eject of a
// full sheet, and the set-up and reset of a disk sleeve. Its state is
// program.labels; the sheet is also kept in CATLABEL.AVY.
#include "core/format_table.h"
#include "core/text_columns.h"

namespace catlabel {

struct Program;
class RunQuestions;

// What placeLabel is asked for, besides labelState.
struct LabelRequest {
  int formatNumber = 0;
  SizedFor sizedFor = SizedFor::disk3Half;  // 3½-inch labels go on a 5196 sheet, others on 5197
  bool compression = false;                 // a 5197 label in the small pitch
};

// By labelState: sheetTakenOut and sheetFull release the sheet (sheetFull
// ejects it: ESC "E" on printer); sleeveRequest sets up a sleeve on printer;
// any other state chooses the
// position and the copies of the next Avery label. The Avery path sends its
// one reset (for a sheet of another type) as a job of its own, so that the
// old sheet is out before the map is shown; it needs no printer.
void placeLabel(Program& program, const LabelRequest& request, RunQuestions& questions,
                TextColumns* printer = nullptr);

// Before a run: on Avery-Laser the position and the copies are chosen; on
// the other printer devices a pending Avery sheet is ejected. False when the
// user cancelled, and the run ends at once.
bool placeLabelBeforeRun(Program& program, RunQuestions& questions);

// The sleeve set-up sent before a run on Sleeve on LJ 3. False when the
// format does not suit a sleeve or the user cancelled.
bool setUpSleeve(Program& program, TextColumns& out, RunQuestions& questions);

// The Avery device's before-string: the chosen position is marked used and
// the command that puts the label there is sent.
void sendLabelPosition(Program& program, TextColumns& out);

// After a run: a full Avery sheet is ejected, a stopped series of copies
// ends with the screen put back, and the sleeve is reset and ejected.
void finishLabelRun(Program& program, TextColumns& out, bool stopped);

// Whether the run just ended leaves another Avery copy to print.
bool labelCopyFollows(const Program& program);

// A run that ended early (the drive gone, the printer given up): the copies
// still to print are dropped and the screen of the first copy is put back.
void abandonLabelCopies(Program& program);

// After Eject Page and the printer resets on Avery-Laser: the sheet has been
// taken out, and its used positions are forgotten.
void releaseLabelSheet(Program& program);

}  // namespace catlabel
