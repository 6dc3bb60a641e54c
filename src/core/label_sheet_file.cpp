#include "core/label_sheet_file.h"

#include <chrono>
#include <memory>
#include <optional>

#include "core/number_format.h"
#include "core/program.h"
#include "core/settings_file_names.h"
#include "core/sheet_maps_file.h"
#include "core/sheet_template.h"
#include "platform/io/io_error.h"

namespace catlabel {

namespace {

// Long enough for the label jobs of the runs ahead, short enough that a run
// stuck at a printer question does not hold the others for ever.
constexpr std::chrono::seconds sheetLockWait{30};

std::string labelSheetPath(const Program& program) {
  return program.state.homeDir + std::string(labelSheetFileName);
}

std::string settingsFolderHost(Program& program) {
  const std::string file = program.disk.hostPath(labelSheetPath(program)).value_or(std::string());
  return file.substr(0, file.find_last_of('/') + 1);
}

// A name beyond 8.3, so a host file beside CATLABEL.AVY.
std::string sheetMapsHostPath(Program& program) {
  const std::string folder = settingsFolderHost(program);
  if (folder.empty()) throw IoError(errorCode::badFileName, "the settings directory is not a host folder");
  return folder + std::string(sheetMapsFileName);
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

namespace {

// Every map of catlabel.sheets; none when it is missing or unreadable.
SheetMaps readSheetMaps(Program& program) {
  std::string text;
  try {
    std::unique_ptr<FileReader> reader = program.disk.openHostRead(sheetMapsHostPath(program));
    while (!reader->atEnd()) text += reader->readLine() + '\n';
  } catch (const IoError&) {
  }
  return parseSheetMaps(text);
}

// The chosen template's map: a fresh sheet of it when the file has none.
std::optional<LabelSheet> readTemplateSheet(Program& program, const LabelTemplate& chosen) {
  const std::string name = sheetName(chosen);
  if (std::optional<LabelSheet> kept = sheetFromMaps(readSheetMaps(program), name, positionCount(chosen)))
    return kept;
  LabelSheet fresh;
  fresh.templateName = name;
  return fresh;
}

// Nothing when the file is missing, short or damaged.
std::optional<LabelSheet> readKeptSheet(Program& program) {
  if (program.labels.templateSheet) return readTemplateSheet(program, *program.labels.templateSheet);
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
  return std::nullopt;
}

// The other sheets' maps are kept as the file has them now.
void writeSheetMaps(Program& program, const LabelSheet& sheet) {
  SheetMaps maps = readSheetMaps(program);
  putSheet(maps, sheet);
  std::unique_ptr<FileWriter> writer = program.disk.openHostReplace(sheetMapsHostPath(program));
  for (const auto& [name, digits] : maps) writer->writeLine(name + '\t' + digits);
  writer->close();
}

void writeAverySheet(Program& program, const LabelSheet& sheet) {
  std::unique_ptr<FileWriter> writer = program.disk.openReplace(labelSheetPath(program));
  for (const std::string& line : labelSheetFileLines(sheet)) writer->writeLine(line);
  writer->close();
}

void writeLabelSheet(Program& program) {
  LabelPlacerState& placer = program.labels;
  try {
    if (placer.sheet.templateName.empty())
      writeAverySheet(program, placer.sheet);
    else
      writeSheetMaps(program, placer.sheet);
    placer.keptSheet = placer.sheet;
    placer.sheetNotSaved.clear();
  } catch (const IoError& error) {
    // The host's reason where it gave one, else the system's error code.
    const std::string& detail = error.detail();
    const bool reasonGiven = detail.find(": ") != std::string::npos;
    placer.sheetNotSaved = reasonGiven ? detail : detail + ": error " + std::to_string(error.code());
  }
}

}  // namespace

LabelSheet readLabelSheet(Program& program) {
  if (std::optional<LabelSheet> kept = readKeptSheet(program)) return *kept;
  return LabelSheet{};
}

// A save outside a run's label jobs (the sheet taken out) takes the lock for
// its write alone.
void keepLabelSheet(Program& program) {
  LabelPlacerState& placer = program.labels;
  if (placer.sheet == placer.keptSheet) return;
  if (placer.sheetLock) return writeLabelSheet(program);
  std::unique_ptr<FolderLock> lock;
  if (FolderLock::take(settingsFolderHost(program), sheetLockWait, lock) == FolderLock::Result::busy) {
    placer.sheetNotSaved = "the label sheet is in use by another run";
    return;
  }
  writeLabelSheet(program);
}

// What the file holds wins over the sheet in memory, unless the file cannot
// be read or this program's last save of it failed.
bool holdLabelSheet(Program& program) {
  LabelPlacerState& placer = program.labels;
  if (placer.sheetLock) return true;
  if (FolderLock::take(settingsFolderHost(program), sheetLockWait, placer.sheetLock) == FolderLock::Result::busy)
    return false;
  if (!placer.sheetNotSaved.empty()) return true;
  if (const std::optional<LabelSheet> kept = readKeptSheet(program)) placer.sheet = placer.keptSheet = *kept;
  return true;
}

void releaseLabelSheetLock(Program& program) { program.labels.sheetLock.reset(); }

}  // namespace catlabel
