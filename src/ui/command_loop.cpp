#include "ui/command_loop.h"

#include <algorithm>

#include "core/printer_channel.h"
#include "core/program.h"
#include "core/step_runner.h"
#include "errors/error_boxes.h"
#include "screen/key_wait.h"
#include "screen/prompt_regions.h"
#include "ui/command_keys.h"
#include "ui/main_screen.h"
#include "ui/parameter_editing.h"

namespace catlabel {

namespace {

using namespace colour;
constexpr double messageSeconds = 3.0;

enum class Selection { none = 0, selected = 1, stepped = 2 };

struct Turn {
  Key key;
  int keyDigit = 0;
  Selection selectionAction = Selection::none;
};

bool isExtended(const Key& key) { return key.size() >= 2 && key[0] == '\0'; }

void eraseVersionLine(Program& program) {
  MainScreenState& screen = program.screen;
  if (screen.firstDisplayState == FirstDisplay::firstWait) {
    program.console.setColour(white, blue);
    program.console.locate(25, 1);
    program.console.printText(std::string(68, ' '));
    screen.firstDisplayState = FirstDisplay::versionErased;
    if (!program.settings.hideFormatInfo && !screen.formatInfoRedrawn) {
      showFormatHeading(program);
      screen.formatInfoRedrawn = true;
    }
  } else if (screen.firstDisplayState == FirstDisplay::versionShown) {
    screen.firstDisplayState = FirstDisplay::firstWait;
  }
}

void showNotice(Program& program, bool shown) {
  program.console.setColour(white, blue);
  program.console.locate(25, 25);
  program.console.printText(shown ? std::string(programNotice) : std::string(programNotice.size(), ' '));
}

void startTurn(Program& program) {
  MainScreenState& screen = program.screen;
  eraseVersionLine(program);
  if (screen.noticeShown) showNotice(program, true);
  program.console.locate(19, 26);
  program.console.setColour(white, blue);
  if (!screen.previousParameter) {
    screen.currentParameter = Parameter::diskDrive;
    screen.previousParameter = Parameter::diskDrive;
  }
  program.console.locate(std::nullopt, std::nullopt, false);
  program.run.screenLinesTotal = 0;
  screen.titleRedisplay = false;
  screen.fileSpecRedisplay = false;
  screen.linesRedisplay = false;
}

void clearMessage(Program& program) {
  MainScreenState& screen = program.screen;
  clearArea(program.console, messageRegion::area);
  if (screen.bottomSaved) program.console.restoreRect(screen.bottomRowsBuffer);
  screen.messageTimer = -1;
}

// Polls until a key arrives; a message box goes after three seconds or at
// the key, which is then handled as usual.
Key waitForKey(Program& program) {
  Console& console = program.console;
  for (;;) {
    Key key = console.pollKey();
    const double timer = program.screen.messageTimer;
    if (timer > 0 && (!key.empty() || timer + messageSeconds < console.timeOfDay())) clearMessage(program);
    if (!key.empty()) return key;
    double wait = 0.5;
    if (program.screen.messageTimer > 0)
      wait = std::clamp(program.screen.messageTimer + messageSeconds - console.timeOfDay(), 0.0, wait);
    console.awaitKey(wait);
  }
}

void saveBottomRows(Program& program) {
  program.errors.printerWaitStart = 0;
  program.screen.bottomSaved = true;
  program.screen.bottomRowsBuffer = program.console.saveRect(23, 2, 24, 77);
}

void finishCommand(Program& program, Afterwards afterwards) {
  switch (afterwards) {
    case Afterwards::nextTurn: return;
    case Afterwards::commandDone:
      if (!program.settings.commandBeepOff) program.console.playSound(soundEffect::commandDone);
      return;
    case Afterwards::redraw: drawMainScreen(program); return;
  }
}

// Up and Down pass over the parameters that do not apply to the device;
// past either end they go round to the other.
Parameter selectionUp(OutputDevice device, Parameter current) {
  int number = parameterNumber(current);
  do --number;
  while (number > 0 && !parameterApplies(device, parameterFromNumber(number)));
  return number < 1 ? Parameter::listTitle : parameterFromNumber(number);
}

Parameter selectionDown(OutputDevice device, Parameter current) {
  int number = parameterNumber(current);
  do ++number;
  while (number <= parameterCount && !parameterApplies(device, parameterFromNumber(number)));
  return number > parameterCount ? Parameter::diskDrive : parameterFromNumber(number);
}

void nextPrinterPort(Program& program) {
  closePrinterChannel(program);
  int& port = program.settings.printerPort;
  port = port >= 2 ? 0 : port + 1;
  showPrinterPort(program);
  openPrinterChannel(program);
}

// The keys that move the selection or step the selected value. False when
// the turn ends here, without the tail.
bool handleSelection(Program& program, Turn& turn) {
  MainScreenState& screen = program.screen;
  const OutputDevice device = program.settings.outputDevice;
  Parameter& current = screen.currentParameter;
  if (turn.key == "W") {
    screen.noticeShown = !screen.noticeShown;
    showNotice(program, screen.noticeShown);
  }
  if (turn.key == keys::insert) {
    showInsertState(program);
    return false;
  }
  turn.selectionAction = Selection::selected;
  const Key key = turn.key == " " ? keys::right : turn.key;
  if (isParameterNumber(turn.keyDigit)) {
    if (!parameterApplies(device, parameterFromNumber(turn.keyDigit)))
      program.console.playSound(soundEffect::refusedKey);
    else
      current = parameterFromNumber(turn.keyDigit);
  } else if (key == keys::up) {
    current = selectionUp(device, current);
  } else if (key == keys::down) {
    current = selectionDown(device, current);
  } else if (key == keys::home) {
    current = Parameter::diskDrive;
  } else if (key == keys::end) {
    current = Parameter::listTitle;
  } else if (key == keys::left) {
    previousValue(program);
    turn.selectionAction = Selection::stepped;
  } else if (key == keys::right) {
    nextValue(program);
    turn.selectionAction = Selection::stepped;
  } else if (key == "T") {
    nextPrinterPort(program);
    return false;
  }
  return true;
}

// The end of a turn: the text parameters open their entry when selected.
void tailOfTurn(Program& program, const Turn& turn) {
  MainScreenState& screen = program.screen;
  const bool stepped = turn.selectionAction == Selection::stepped;
  if (turn.selectionAction == Selection::selected) highlightParameter(program);
  for (;;) {
    if (screen.currentParameter == Parameter::listTitle || screen.titleRedisplay) {
      if (screen.previousParameter && !stepped) enterParameterText(program);
      showTitleValue(program);
    }
    if (screen.currentParameter == Parameter::fileSpec || screen.fileSpecRedisplay) {
      if (!stepped) enterParameterText(program);
      showValue(program, Parameter::fileSpec);
    }
    const bool linesSelected = screen.currentParameter == Parameter::linesPerList;
    if (linesSelected && !stepped) enterParameterText(program);
    if (linesSelected || screen.linesRedisplay) showValue(program, Parameter::linesPerList);
    if (!linesSelected || screen.currentParameter != Parameter::listTitle) break;
  }
  if (stepped && screen.currentParameter != Parameter::listTitle) showValue(program, screen.currentParameter);
}

void handleKey(Program& program, Turn& turn) {
  if (const CommandEntry* command = findCommand(turn.key)) {
    command->action(program);
    finishCommand(program, command->afterwards);
    return;
  }
  if (handleSelection(program, turn)) tailOfTurn(program, turn);
}

}  // namespace

void commandTurn(Program& program) {
  startTurn(program);
  Turn turn;
  turn.key = waitForKey(program);
  saveBottomRows(program);
  if (!isExtended(turn.key)) {
    const char c = turn.key[0];
    if (c >= '1' && c <= '9') turn.keyDigit = c - '0';
  }
  turn.key = upperCaseKey(turn.key);
  try {
    runAtStep(program, Step::commandLoop, [&] { handleKey(program, turn); });
  } catch (const BackToMainScreen&) {
    drawMainScreen(program);
  } catch (const AbandonRoutine&) {
  }
}

void commandLoop(Program& program) {
  for (;;) commandTurn(program);
}

namespace {

// Said once, over the first main screen, so that the user knows why the
// settings are the defaults.
void tellOfUnreadableSettings(Program& program) {
  ErrorHandlerState& errors = program.errors;
  if (errors.settingsFileUnreadable.empty() || errors.settingsFileUnreadableShown) return;
  errors.settingsFileUnreadableShown = true;
  showUnreadableSettingsBox(program);
}

}  // namespace

void enterMainScreen(Program& program) {
  drawMainScreen(program);
  tellOfUnreadableSettings(program);
  commandLoop(program);
}

}  // namespace catlabel
