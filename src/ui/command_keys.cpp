#include "ui/command_keys.h"

#include "config/configuration_menu.h"
#include "config/font_download.h"
#include "config/format_menu.h"
#include "config/laser_command_editor.h"
#include "config/nonlaser_code_editor.h"
#include "core/program.h"
#include "core/start_program.h"
#include "core/settings_save.h"
#include "output/print_run.h"
#include "output/printer_commands.h"
#include "output/screen_run_questions.h"
#include "ui/catalogue_problem.h"
#include "ui/default_file_notice.h"
#include "ui/find_screen.h"
#include "ui/help_screen.h"
#include "ui/main_screen.h"
#include "ui/names_switch.h"
#include "ui/sheet_not_saved.h"
#include "ui/titles_on_disk.h"

namespace catlabel {

namespace {

Key alt(int code) { return keys::extended(code); }
const Key f3 = keys::extended(scanCode::f3), f5 = keys::extended(scanCode::f5), f6 = keys::extended(scanCode::f6),
          f7 = keys::extended(scanCode::f7);

void flipSpacing(Program& program) {
  program.settings.directorySpacing = !program.settings.directorySpacing;
  showSpacingOption(program);
}

void flipArchives(Program& program) {
  program.settings.listArchives = !program.settings.listArchives;
  showArchiveOption(program);
}

void saveSettingsCommand(Program& program) { saveSettings(program); }

void flipFormatLine(Program& program) {
  bool& hide = program.settings.hideFormatInfo;
  hide = !hide;
  if (hide)
    program.console.clearRect(23, 1, 24, 78, Console::makeAttribute(colour::grey, colour::blue));
  else
    showFormatHeading(program);
}

void flipCommandBeep(Program& program) { program.settings.commandBeepOff = !program.settings.commandBeepOff; }

void help(Program& program) { showHelp(program.console); }

void flipMarker(Program& program) {
  program.settings.arrowMarker = !program.settings.arrowMarker;
  highlightParameter(program);
}

// The message area is cleared at the next turn.
void printList(Program& program) {
  ScreenRunQuestions questions;
  program.catalogue.problem.clear();
  printRun(program, questions);
  showSheetNotSaved(program);
  program.screen.messageTimer = 1.0;
  showDefaultFileNotice(program);
  if (!program.catalogue.problem.empty()) showCatalogueProblem(program);
}

// Both tell the label placer that the sheet is out, which it saves.
void ejectPageCommand(Program& program) {
  ejectPage(program);
  showSheetNotSaved(program);
}

void resetPrinterCommand(Program& program) {
  resetPrinter(program);
  showSheetNotSaved(program);
}

void quit(Program& program) { quitProgram(program); }

}  // namespace

const std::vector<CommandEntry>& commandTable() {
  static const std::vector<CommandEntry> table = {
      {{Key("A")}, flipSpacing, Afterwards::nextTurn},
      {{Key("Z")}, flipArchives, Afterwards::nextTurn},
      {{Key("C")}, runConfigurationMenu, Afterwards::redraw},
      {{Key("D")}, saveSettingsCommand, Afterwards::commandDone},
      {{Key("E")}, ejectPageCommand, Afterwards::commandDone},
      {{keys::ctrl('R'), alt(scanCode::altR), keys::ctrl('E'), alt(scanCode::altE)}, resetPrinterCommand,
       Afterwards::commandDone},
      {{keys::ctrl('L'), alt(scanCode::altL)}, flipFormatLine, Afterwards::nextTurn},
      {{keys::ctrl('B'), alt(scanCode::altB)}, flipCommandBeep, Afterwards::commandDone},
      {{Key("H"), keys::f1}, help, Afterwards::nextTurn},
      {{Key("F")}, runFindScreen, Afterwards::nextTurn},
      {{Key("L")}, lineFeed, Afterwards::commandDone},
      {{Key("M")}, flipMarker, Afterwards::nextTurn},
      {{Key("N")}, switchNames, Afterwards::nextTurn},
      {{Key("P"), Key("G")}, printList, Afterwards::nextTurn},
      {{Key("R")}, readTitle, Afterwards::nextTurn},
      {{Key("S")}, saveTitle, Afterwards::nextTurn},
      {{f5}, runNonLaserCodeEditor, Afterwards::redraw},
      {{f3}, downloadFontFromHomeDir, Afterwards::redraw},
      {{f6}, runLaserCommandEditor, Afterwards::redraw},
      {{f7}, runFormatMenu, Afterwards::redraw},
      {{Key("Q"), keys::escape, keys::f10}, quit, Afterwards::nextTurn},
  };
  return table;
}

const CommandEntry* findCommand(const Key& key) {
  for (const CommandEntry& entry : commandTable())
    for (const Key& candidate : entry.keys)
      if (candidate == key) return &entry;
  return nullptr;
}

}  // namespace catlabel
