#include "errors/printer_wait.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/program.h"
#include "errors/colour_keeper.h"

namespace catlabel {

namespace {

constexpr std::string_view deviceUnavailable = "Device Unavailable: ";

// "##.#  ": four places with one decimal, then two blanks.
std::string countdownText(double seconds) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%4.1f  ", seconds);
  return digits;
}

long wholeSecondsNow(Console& console) { return std::lround(console.timeOfDay()); }

void showCountdown(Console& console, double remaining) {
  ColourKeeper colours(console);
  console.setColour(colour::white, colour::blue);
  console.locate(18, 24);
  console.printText(std::string(deviceUnavailable) + countdownText(remaining));
}

}  // namespace

PrinterWaitTurn nextPrinterWaitTurn(Program& program) {
  Console& console = program.console;
  ErrorHandlerState& state = program.errors;
  if (state.printerWaitStart == 0) {
    state.printerWaitStart = wholeSecondsNow(console);
    return {true, static_cast<double>(state.printerTimeout)};
  }
  const double elapsed = console.timeOfDay() - static_cast<double>(state.printerWaitStart);
  const PrinterWaitTurn turn{false, state.printerTimeout - elapsed};
  if (turn.remaining <= 0) state.printerWaitStart = wholeSecondsNow(console);
  return turn;
}

bool printerWaitRetries(Program& program) {
  Console& console = program.console;
  const PrinterWaitTurn turn = nextPrinterWaitTurn(program);
  if (turn.started) return true;
  showCountdown(console, turn.remaining);
  if (turn.remaining <= 0) return false;
  // A key cuts the wait short; the wait itself is not restarted. A printer
  // that fails at once is tried again a clock tick later, not thousands of
  // times a second.
  console.awaitKey(1.0 / Console::ticksPerSecond);
  return console.pollKey().empty();
}

}  // namespace catlabel
