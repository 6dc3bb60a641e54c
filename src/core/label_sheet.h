#pragma once
// The label placer's state: the Avery sheet in the printer with its used
// positions, and the control word and copies it shares with the print run.
// It lives while the program runs; the sheet itself is also kept in
// CATLABEL.AVY, so that a partly used sheet stays partly used.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/format_table.h"
#include "platform/host/label_template_file.h"
#include "platform/console/console.h"
#include "platform/io/folder_lock.h"

namespace catlabel {

inline constexpr int sheet5196Positions = 9;   // 3 across, 3 down
inline constexpr int sheet5197Positions = 12;  // 2 across, 6 down
inline constexpr int maxSheetPositions = sheet5197Positions;  // of CATLABEL.AVY's two sheets
// A sheet from the templates holds up to this many.
inline constexpr int maxMapPositions = 100;

// What the label placer is asked to do next, or what its last dialog came to.
enum class LabelState {
  normal,         // choose the position and copies of the next Avery label
  sleeveRequest,  // set up a disk sleeve
  sheetTakenOut,  // the user ejected the page or reset the printer
  sheetFull,      // the print run ejects the sheet at its end
  cancelled,      // the user cancelled a dialog
};

// The sheet as CATLABEL.AVY keeps it, or one of catlabel.sheets.
struct LabelSheet {
  int sheetSize = 0;  // 9, 12, a template's count, or 0 when no sheet is started
  std::array<bool, maxMapPositions + 1> usedPositions{};  // index 1..sheetSize: printed or marked used
  std::string templateName;  // empty for the Avery sheets of CATLABEL.AVY
  bool operator==(const LabelSheet&) const = default;
};

// The sheet a format goes on: 5196 for the 3½-inch sizes, 5197 for the others.
inline int sheetSizeFor(SizedFor sizedFor) {
  return sizedFor == SizedFor::disk3Half ? sheet5196Positions : sheet5197Positions;
}
// The lowest free position of the sheet; 0 when none is free.
int lowestFreePosition(const LabelSheet& sheet);
// Every position free and no sheet started.
void clearSheet(LabelSheet& sheet);

struct LabelPlacerState {
  bool started = false;  // the first call loads the placements and CATLABEL.AVY
  LabelSheet sheet;
  LabelSheet keptSheet;  // what CATLABEL.AVY holds, so that it is written only on a change
  // The sheet chosen from the templates (--sheet, or sheet in catlabel.conf);
  // none for the Avery sheets 5196 and 5197.
  std::optional<LabelTemplate> templateSheet;
  // The disk's number in the catalogue, for the code on its label; none
  // until the catalogue store gives it.

  // Why the sheet of catlabel.conf could not be chosen; its labels are refused.
  std::string sheetProblem;
  LabelState labelState = LabelState::normal;
  int labelCopies = 0;   // copies still to print
  bool sheetPending = false;  // while the printer holds a sheet with a printed position
  int position = 0;      // the position of this copy
  int copiesTotal = 0;
  bool compression = false;  // this copy's position command sets the small pitch
  // The whole screen as it was before the first copy, put back after the last.
  std::optional<SavedRect> savedScreen;
  // The settings directory's lock, held across the label jobs of one run so
  // that runs side by side never take the same position.
  std::unique_ptr<FolderLock> sheetLock;
  // Why the last save of CATLABEL.AVY failed; empty once the sheet is saved.
  std::string sheetNotSaved;
};

}  // namespace catlabel
