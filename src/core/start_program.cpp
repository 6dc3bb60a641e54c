#include "core/start_program.h"

#include <cctype>

#include "core/builtin_tables.h"
#include "core/code_strings.h"
#include "core/date_format.h"
#include "core/program.h"
#include "core/settings_file_names.h"
#include "core/settings_load.h"
#include "core/settings_save.h"
#include "core/step_sequence.h"
#include "platform/drive_path.h"
#include "ui/command_loop.h"
#include "ui/main_screen.h"

namespace catlabel {

namespace {

std::string driveLetterText(int letterCode) { return std::string(1, static_cast<char>(letterCode)); }

void recordStartPosition(Program& program) {
  program.state.startDir = std::string(trimTrailingBlanks(program.disk.currentDir()));
  program.state.startDrive = program.disk.currentDrive();
}

void findHomeDir(Program& program) {
  ProgramState& state = program.state;
  const std::string programDir = homeDirFromProgramPath(program.disk.programPath(), state.startDrive, state.startDir);
  state.homeDir = program.disk.homeDirFor(programDir);
  if (state.homeDir.empty() || state.homeDir.back() != '\\') state.homeDir += '\\';
  program.disk.removeLeftoverReplacements(state.homeDir);  // left by a save killed in an earlier run
  state.lsrFileName = state.homeDir + std::string(laserCommandFileName);
  state.tabFileName = state.homeDir + std::string(pageMarginFileName);
  state.c1FileName = state.homeDir + std::string(titleEmphasisFileName);
}

}  // namespace

// Every default in its order; whatever is not named here starts at 0.
void setDefaultSettings(Program& program) {
  CatalogSettings& settings = program.settings;
  settings = CatalogSettings{};
  settings.listArchives = 1;
  settings.fileSpec = builtin::dirSpec;
  program.screen.parameterValues[2] = settings.fileSpec;
  settings.sortKey = 1;
  setDefaultCodeLists(settings.codes);
  settings.sortDirection = 0;
  loadFormatTable(program.formats, settings);
  settings.laserCommands = LaserCommandSet{};
  settings.formatNumber = 8;
  settings.borderStyle = 2;
  setDateFormat(settings, 0);
}

namespace {

// Values 6 to 8 depend on the output device; nothing is drawn yet.
void prepareDeviceValues(Program& program) {
  borderTypeText(program);
  refreshDeviceValues(program);
}

// The main screen, then the command loop until the user quits.
void runMainScreen(Program& program) {
  program.screen.messageTimer = 0;
  enterMainScreen(program);
}

// The host working directory can be deeper than a change-directory path may
// be long; such a start directory is gone back to one level at a time.
void changeBackToStart(Program& program) {
  program.disk.setDrive(driveLetterText(program.state.startDrive));
  const std::string& startDir = program.state.startDir;
  if (startDir.empty()) return;
  if (startDir.size() <= maxSpecLength) {
    program.disk.changeDirectory(startDir);
    return;
  }
  program.disk.changeDirectory("\\");
  for (const std::string& component : parseDrivePath(startDir).components) program.disk.changeDirectory(component);
}

}  // namespace

void prepareParameterValues(Program& program) {
  const CatalogSettings& settings = program.settings;
  auto& values = program.screen.parameterValues;
  values[1] = settings.driveSpec;
  values[2] = settings.fileSpec;
  values[3] = builtin::sortKeyNames[settings.sortKey];
  values[4] = builtin::directionNames[settings.sortDirection];
  values[5] = builtin::deviceNames[settings.outputDevice];
  values[6] = program.formats.rows[settings.formatNumber].name;
  program.screen.currentParameter = 1;
  values[7] = builtin::borderTypeNames[settings.borderStyle];
  values[8] = std::to_string(settings.linesPerList[settings.formatNumber]);
  prepareDeviceValues(program);
  values[9].clear();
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
  const auto first = commandLine.find_first_not_of(' ');
  std::string text(first == std::string_view::npos ? std::string_view{} : commandLine.substr(first));
  for (char& character : text)
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  return std::string(trimTrailingBlanks(text));
}

void applyCommandLineDrive(Program& program) {
  const std::string& commandLine = program.state.commandLine;
  if (commandLine.empty()) return;
  const int letter = static_cast<unsigned char>(commandLine[0]);
  if (letter >= 'A' && letter <= program.state.lastDriveCode) program.settings.driveSpec = driveLetterText(letter) + ":";
}

void startProgram(Program& program, std::string_view commandLine) {
  ProgramState& state = program.state;
  Console& console = program.console;
  runAtStep(program, 0, [&] {
    builtin::fillBuiltinTables(state);  // the version, created-by and yes/no texts, menus and names
    recordStartPosition(program);
    findHomeDir(program);
    state.commandLine = normalizedCommandLine(commandLine);
    state.maxArchiveMembers = 200;
    setDefaultSettings(program);
  });
  loadSettings(program);
  runAtStep(program, 1420, [&] {
    state.lastDriveCode = program.disk.lastDrive();
    applyCommandLineDrive(program);
  });
  runAtStep(program, 1500, [&] {
    console.setColour(7, 1, 0);
    console.clearScreen();
    prepareParameterValues(program);
    runMainScreen(program);
  });
  quitProgram(program);
}

void quitProgram(Program& program) {
  runStepSequence(program,
                  {
                      {1600,
                       [&] {
                         try {
                           saveSettings(program);
                         } catch (const AbandonRoutine&) {
                           // A save the handler gave up on does not stop the end.
                         }
                       }},
                      {1700, [&] { changeBackToStart(program); }},
                      {1800, [&] { endProgram(program); }},
                  },
                  1600);
  endProgram(program);
}

void endProgram(Program& program) {
  Console& console = program.console;
  console.setColour(7, 0, 0);
  console.clearScreen();
  console.locate(24, 1);
  throw EndProgram{};
}

}  // namespace catlabel
