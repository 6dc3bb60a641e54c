#include "core/start_program.h"

#include "core/sheet_choice.h"

#include "core/builtin_tables.h"
#include "core/code_strings.h"
#include "core/date_format.h"
#include "core/extra_settings_file.h"
#include "core/program.h"
#include "core/settings_file_names.h"
#include "core/settings_load.h"
#include "core/settings_save.h"
#include "core/sheet_choice.h"
#include "core/step_runner.h"
#include "core/text_blanks.h"
#include "platform/volume/drive_path.h"
#include "platform/volume/short_names.h"

namespace catlabel {

namespace {

std::string driveLetterText(int letterCode) { return std::string(1, static_cast<char>(letterCode)); }

// Most runs never show or go back to the start directory, so while the
// program stands where it started, its text waits for its first use.
void recordStartPosition(Program& program) {
  DiskServices& disk = program.disk;
  program.state.startDrive = disk.currentDrive();
  if (disk.atStartDirectory())
    program.state.startDir.defer([&disk] { return std::string(trimTrailingBlanks(disk.startDirectory())); });
  else
    program.state.startDir = std::string(trimTrailingBlanks(disk.currentDir()));
}

void findHomeDir(Program& program) {
  ProgramState& state = program.state;
  // Finding the program costs look-ups that a --home choice makes needless.
  const auto programDir = [&] {
    return homeDirFromProgramPath(program.disk.programPath(), state.startDrive, state.startDir.text());
  };
  state.homeDir = program.disk.homeDirFor(programDir, settingsFileName);
  if (state.homeDir.empty() || state.homeDir.back() != '\\') state.homeDir += '\\';
  program.disk.removeLeftoverReplacements(state.homeDir);  // left by a save killed in an earlier run
  state.lsrFileName = state.homeDir + std::string(laserCommandFileName);
  state.tabFileName = state.homeDir + std::string(pageMarginFileName);
  state.c1FileName = state.homeDir + std::string(titleEmphasisFileName);
}

}  // namespace

// Every default: the field table's, the code lists, the format table's lines
// per list and the date format.
void setDefaultSettings(Program& program) {
  CatalogSettings& settings = program.settings;
  settings = CatalogSettings{};
  setDefaultCodeLists(settings.codes);
  loadFormatTable(program.formats, settings);
  setDateFormat(settings, 0);
}

namespace {

// The host working directory can be deeper than a change-directory path may
// be long; such a start directory is gone back to one level at a time.
void changeBackToStart(Program& program) {
  program.disk.setDrive(driveLetterText(program.state.startDrive));
  if (backToDeferredStart(program)) return;
  const std::string& startDir = program.state.startDir.text();
  if (startDir.empty()) return;
  if (startDir.size() <= maxSpecLength) {
    program.disk.changeDirectory(startDir);
    return;
  }
  program.disk.changeDirectory("\\");
  for (const std::string& component : parseDrivePath(startDir).components) program.disk.changeDirectory(component);
}

}  // namespace

bool backToDeferredStart(Program& program) {
  return program.state.startDir.deferred() && program.disk.returnToStartDirectory();
}

std::string homeDirFromProgramPath(std::string_view programPath, int startDrive, std::string_view startDir) {
  const auto lastBackslash = programPath.rfind('\\');
  std::string dir = lastBackslash == std::string_view::npos
                        ? driveLetterText(startDrive) + ":" + std::string(startDir)
                        : std::string(programPath.substr(0, lastBackslash + 1));
  if (dir.back() != '\\') dir += '\\';
  return dir;
}

std::string normalizedCommandLine(std::string_view commandLine) {
  return upperAscii(withoutBlanksAround(commandLine));
}

void applyCommandLineDrive(Program& program) {
  const std::string& commandLine = program.state.commandLine;
  if (commandLine.empty()) return;
  const int letter = static_cast<unsigned char>(commandLine[0]);
  if (letter >= 'A' && letter <= program.state.lastDriveCode) program.settings.driveSpec = driveLetterText(letter) + ":";
}

void startProgram(Program& program, std::string_view commandLine) {
  ProgramState& state = program.state;
  runAtStep(program, Step::startUp, [&] {
    builtin::fillBuiltinTables(state);  // the version, created-by and yes/no texts, menus and names
    recordStartPosition(program);
    findHomeDir(program);
    state.commandLine = normalizedCommandLine(commandLine);
    setDefaultSettings(program);
  });
  loadSettings(program);
  loadExtraSettings(program);
  program.labels.sheetProblem = chooseLabelSheet(program, program.extra.sheet);
  runAtStep(program, Step::finishLoading, [&] {
    state.lastDriveCode = program.disk.lastDrive();
    applyCommandLineDrive(program);
  });
}

void quitProgram(Program& program) {
  runStepSequence(program, stepSequence::programEnd,
                  {
                      {Step::quitSaving,
                       [&] {
                         // Kept apart: its failure stops nothing, and is told after the screen.
                         if (!saveExtraSettings(program))
                           program.state.extraSettingsNotSaved =
                               extraSettingsPath(program).value_or(std::string(extraSettingsFileName));
                         try {
                           saveSettings(program);
                         } catch (const AbandonRoutine&) {
                           // A save the handler gave up on does not stop the end.
                         }
                       }},
                      {Step::quitChangingBack, [&] { changeBackToStart(program); }},
                      {Step::quitEnding, [&] { endProgram(program); }},
                  });
  endProgram(program);
}

void endProgram(Program& program) {
  Console& console = program.console;
  console.setColour(colour::grey, colour::black, colour::black);
  console.clearScreen();
  console.locate(24, 1);
  throw EndProgram{};
}

}  // namespace catlabel
