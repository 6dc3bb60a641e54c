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
  if (screen.firstDisplayState == 2) {
    program.console.setColour(white, blue);
    program.console.locate(25, 1);
    program.console.printText(std::string(68, ' '));
    screen.firstDisplayState = 3;
    if (program.settings.hideFormatInfo == 0 && screen.formatInfoRedrawn == 0) {
      showFormatHeading(program);
      screen.formatInfoRedrawn = 1;
    }
  } else if (screen.firstDisplayState == 1) {
    screen.firstDisplayState = 2;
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
  if (screen.noticeShown == 1) showNotice(program, true);
  program.console.locate(19, 26);
  program.console.setColour(white, blue);
  if (screen.previousParameter == 99) {
    screen.currentParameter = 1;
    screen.previousParameter = 1;
  }
  program.console.locate(std::nullopt, std::nullopt, false);
  program.run.screenLinesTotal = 0;
  screen.titleRedisplay = 0;
  screen.fileSpecRedisplay = 0;
  screen.linesRedisplay = 0;
}

void clearMessage(Program& program) {
  MainScreenState& screen = program.screen;
  clearArea(program.console, messageRegion::area);
  if (screen.bottomSaved == 1) program.console.restoreRect(screen.bottomRowsBuffer);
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
  program.screen.bottomSaved = 1;
  program.screen.bottomRowsBuffer = program.console.saveRect(23, 2, 24, 77);
}

void formatRefresh(Program& program) {
  const CatalogSettings& settings = program.settings;
  if (deviceSpec(settings.outputDevice).usesFormat) {
    program.screen.parameterValues[6] = currentFormat(program).name;
    program.screen.parameterValues[8] = linesPerListText(program);
  }
  borderTypeText(program);
}

void finishCommand(Program& program, Afterwards afterwards) {
  switch (afterwards) {
    case Afterwards::nextTurn: return;
    case Afterwards::commandDone:
      if (program.settings.commandBeepOff == 0) program.console.playSound(soundEffect::commandDone);
      return;
    case Afterwards::formatRefresh:
      formatRefresh(program);
      [[fallthrough]];
    case Afterwards::redraw: drawMainScreen(program); return;
  }
}

// Up and Down pass over the parameters that do not apply to the device.
int selectionUp(OutputDevice device, int current) {
  do --current;
  while (current > 0 && !parameterApplies(device, current));
  return current;
}

int selectionDown(OutputDevice device, int current, int parameterCount) {
  do ++current;
  while (current <= parameterCount && !parameterApplies(device, current));
  return current;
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
  int& current = screen.currentParameter;
  const int parameterCount = program.state.parameterCount;
  if (turn.key == "W") {
    screen.noticeShown ^= 1;
    showNotice(program, screen.noticeShown == 1);
  }
  if (turn.key == keys::insert) {
    showInsertState(program);
    return false;
  }
  turn.selectionAction = Selection::selected;
  const Key key = turn.key == " " ? keys::right : turn.key;
  if (turn.keyDigit >= 1 && turn.keyDigit <= parameterCount) {
    if (!parameterApplies(device, turn.keyDigit))
      program.console.playSound(soundEffect::refusedKey);
    else
      current = turn.keyDigit;
  } else if (key == keys::up) {
    current = selectionUp(device, current);
    if (current < 1) current = parameterCount;
  } else if (key == keys::down) {
    current = selectionDown(device, current, parameterCount);
    if (current > parameterCount) current = 1;
  } else if (key == keys::home) {
    current = 1;
  } else if (key == keys::end) {
    current = parameterCount;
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
    if (screen.currentParameter == 9 || screen.titleRedisplay == 1) {
      if (screen.previousParameter < 99 && !stepped) enterParameterText(program);
      showTitleValue(program);
    }
    if (screen.currentParameter == 2 || screen.fileSpecRedisplay == 1) {
      if (!stepped) enterParameterText(program);
      showValue(program, 2);
    }
    const bool linesSelected = screen.currentParameter == 8;
    if (linesSelected && !stepped) enterParameterText(program);
    if (linesSelected || screen.linesRedisplay == 1) showValue(program, 8);
    if (!linesSelected || screen.currentParameter != 9) break;
  }
  if (stepped && screen.currentParameter != 9) showValue(program, screen.currentParameter);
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
