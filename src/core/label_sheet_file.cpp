#include "core/label_sheet_file.h"

#include <memory>

#include "core/number_format.h"
#include "core/program.h"
#include "core/settings_file_names.h"
#include "platform/io/io_error.h"

namespace catlabel {

namespace {

std::string labelSheetPath(const Program& program) {
  return program.state.homeDir + std::string(labelSheetFileName);
}

// No number of the file is above 12; a larger one is damage, not a sheet.
int sheetNumber(FileReader& reader) {
  const long value = reader.readCheckedNumber();
  if (value < 0 || value > maxSheetPositions) throw IoError(errorCode::overflow, "CATLABEL.AVY number out of range");
  return static_cast<int>(value);
}

bool knownSize(int size) { return size == 0 || size == sheet5196Positions || size == sheet5197Positions; }

using SheetFlags = std::array<int, maxSheetPositions + 1>;

// Flags are 0 or 1, and no position beyond the sheet is used.
bool consistent(int sheetSize, const SheetFlags& flags) {
  if (!knownSize(sheetSize)) return false;
  for (int position = 1; position <= maxSheetPositions; ++position) {
    const int flag = flags[static_cast<std::size_t>(position)];
    if (flag != 0 && flag != 1) return false;
    if (flag == 1 && position > sheetSize) return false;
  }
  return true;
}

// Only blank lines may follow the flags.
bool nothingMore(FileReader& reader) {
  while (!reader.atEnd())
    if (reader.readLine().find_first_not_of(" \t") != std::string::npos) return false;
  return true;
}

}  // namespace

std::vector<std::string> labelSheetFileLines(const LabelSheet& sheet) {
  std::string flags;
  for (int position = 1; position <= maxSheetPositions; ++position)
    flags += numberStyle(sheet.usedPositions[static_cast<std::size_t>(position)] ? 1 : 0);
  return {numberStyle(sheet.sheetSize), flags};
}

LabelSheet readLabelSheet(Program& program) {
  LabelSheet sheet;
  try {
    std::unique_ptr<FileReader> reader = program.disk.openRead(labelSheetPath(program));
    const int sheetSize = sheetNumber(*reader);
    SheetFlags flags{};
    for (int position = 1; position <= maxSheetPositions; ++position)
      flags[static_cast<std::size_t>(position)] = sheetNumber(*reader);
    if (!consistent(sheetSize, flags) || !nothingMore(*reader)) return sheet;
    sheet.sheetSize = sheetSize;
    for (int position = 1; position <= maxSheetPositions; ++position)
      sheet.usedPositions[static_cast<std::size_t>(position)] = flags[static_cast<std::size_t>(position)] == 1;
    return sheet;
  } catch (const IoError&) {
  }
  return LabelSheet{};
}

void keepLabelSheet(Program& program) {
  LabelPlacerState& placer = program.labels;
  if (placer.sheet == placer.keptSheet) return;
  try {
    std::unique_ptr<FileWriter> writer = program.disk.openReplace(labelSheetPath(program));
    for (const std::string& line : labelSheetFileLines(placer.sheet)) writer->writeLine(line);
    writer->close();
    placer.keptSheet = placer.sheet;
  } catch (const IoError&) {
  }
}

}  // namespace catlabel
