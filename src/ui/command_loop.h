#pragma once
// The program's main loop: one key on the main screen at a time, dispatched
// to a command or to the parameter selection.
#include "platform/console/console.h"

namespace catlabel {

struct Program;

// Runs turns until the program ends (EndProgram propagates). Expects the
// main screen to have been drawn.
[[noreturn]] void commandLoop(Program& program);

// One turn: wait for a key (clearing an expired message), then handle it.
void commandTurn(Program& program);

// The start-up's last step: draw the main screen and enter the loop.
[[noreturn]] void enterMainScreen(Program& program);

}  // namespace catlabel
