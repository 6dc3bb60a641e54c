#pragma once
// The wait while the printer is unavailable: a countdown on the screen while
// the output is retried, until the printer time-out or a key.

namespace catlabel {

struct Program;

// True: retry the output. False: the wait is over (time-out or a key), go on
// to the printer error box.
bool printerWaitRetries(Program& program);

}  // namespace catlabel
