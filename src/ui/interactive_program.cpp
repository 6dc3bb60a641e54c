#include "ui/interactive_program.h"

#include "core/program.h"
#include "core/start_program.h"
#include "core/step_runner.h"
#include "ui/command_loop.h"
#include "ui/main_screen.h"

namespace catlabel {

void runInteractiveProgram(Program& program, std::string_view commandLine) {
  startProgram(program, commandLine);
  runAtStep(program, Step::commandLoop, [&] {
    program.console.setColour(colour::grey, colour::blue, colour::black);
    program.console.clearScreen();
    program.screen.currentParameter = Parameter::diskDrive;
    program.screen.messageTimer = 0;
    enterMainScreen(program);
  });
  quitProgram(program);
}

}  // namespace catlabel
