#pragma once
// The wait while the printer is unavailable: the output is retried until the
// printer time-out. On the screen a countdown shows the seconds left, and a
// key cuts the wait short.

namespace catlabel {

struct Program;

// One more failure during the wait. The first failure starts the wait; the
// later ones tell the seconds left of the printer time-out, and when none are
// left the wait starts again from now, so that the next failure waits anew.
struct PrinterWaitTurn {
  bool started = false;  // this failure began the wait
  double remaining = 0;  // seconds left; 0 or less: the wait is over
};
PrinterWaitTurn nextPrinterWaitTurn(Program& program);

// The wait on the screen. True: retry the output. False: the wait is over
// (time-out or a key), go on to the printer error box.
bool printerWaitRetries(Program& program);

}  // namespace catlabel
