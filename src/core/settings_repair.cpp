#include "core/settings_repair.h"

#include "core/code_strings.h"
#include "core/date_format.h"
#include "core/program.h"

namespace catlabel {

namespace {

void keepWithin(int& value, int low, int high, int fallback) {
  if (value < low || value > high) value = fallback;
}

void repairOptions(CatalogSettings& settings) {
  keepWithin(settings.printerPort, 0, 2, 0);
  keepWithin(settings.dateTimeAtTop, 0, 1, 0);
  keepWithin(settings.dateTimeAtBottom, 0, 1, 0);
  keepWithin(settings.totalSpaceAtTop, 0, 1, 0);
  if (settings.labelGapSkipLines < 0) settings.labelGapSkipLines = 0;
  keepWithin(settings.titleUnderline, 0, 1, 0);
  keepWithin(settings.blankLineAtTop, 0, 1, 0);
  keepWithin(settings.printFileNames, 0, 1, 0);
}

// Only the page formats get their default back: a list format may keep 0.
void repairPageLines(Program& program) {
  for (int row = 1; row <= program.formats.formatCount; ++row) {
    if (row != 1 && row <= 33) continue;
    if (program.settings.linesPerList[row] == 0) program.settings.linesPerList[row] = program.formats.rows[row].defaultLines;
  }
}

void repairParameters(Program& program) {
  CatalogSettings& settings = program.settings;
  keepWithin(settings.sortKey, 1, 5, 1);
  keepWithin(settings.sortDirection, 0, 1, 0);
  keepWithin(settings.outputDevice, 0, program.state.lastDeviceIndex, 0);
  keepWithin(settings.formatNumber, 1, program.formats.formatCount, 2);
  keepWithin(settings.borderStyle, 1, 5, 2);
}

}  // namespace

void repairSettings(Program& program) {
  repairOptions(program.settings);
  repairPageLines(program);
  rebuildCodeStrings(program.settings.codes);
  setDateFormat(program.settings, program.settings.dateFormat);
  repairParameters(program);
}

}  // namespace catlabel
