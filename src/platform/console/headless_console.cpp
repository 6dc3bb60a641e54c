#include "platform/console/headless_console.h"

#include "platform/console/host_clock.h"

namespace catlabel {

// Polls idle for no time; every wait for a key idles for some.
void HeadlessConsole::idle(double seconds) {
  if (seconds > 0) throw NoKeyboard();
}

void HeadlessConsole::sleep(double seconds) { sleepSeconds(seconds); }

double HeadlessConsole::secondsSinceMidnight() { return localSecondsSinceMidnight(); }

}  // namespace catlabel
