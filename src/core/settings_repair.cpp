#include "core/settings_repair.h"

#include "core/code_strings.h"
#include "core/date_format.h"
#include "core/program.h"
#include "core/settings_fields.h"

namespace catlabel {

namespace {

// Only the page formats get their default back: a list format may keep 0.
void repairPageLines(Program& program) {
  for (int row = 1; row <= program.formats.formatCount; ++row) {
    if (row != 1 && row <= 33) continue;
    if (program.settings.linesPerList[row] == 0) program.settings.linesPerList[row] = program.formats.rows[row].defaultLines;
  }
}

}  // namespace

void repairSettings(Program& program) {
  repairFields(program.settings, program.formats.formatCount);
  repairPageLines(program);
  rebuildCodeStrings(program.settings.codes);
  setDateFormat(program.settings, program.settings.dateFormat);
}

}  // namespace catlabel
