// The command line and platform set-up, then the program's entry point.
#include <unistd.h>

#include <csignal>
#include <exception>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/command_line.h"
#include "platform/key_echo.h"
#include "platform/terminal_console.h"
#include "ui/help_screen.h"

namespace catlabel {
namespace {

// What the program shows until the main screen takes over: the help over a
// blank blue screen; any key ends it.
void runProgram(Console& console, const CommandLine&) {
  console.setColour(7, 1);
  console.clearScreen();
  showHelp(console);
}

// Returns the exit status, or nothing when the program should go on.
std::optional<int> answerWithoutScreen(const ParsedCommandLine& parsed) {
  if (!parsed.commandLine) {
    std::cerr << parsed.error << '\n' << shortUsageText();
    return 2;
  }
  switch (parsed.commandLine->action) {
    case CommandAction::showUsage: std::cout << usageText(); return 0;
    case CommandAction::showVersion: std::cout << programName << ' ' << catlabelVersionText << '\n'; return 0;
    default: break;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::cerr << "catlabel: standard input and output must be a terminal: run catlabel in a terminal window\n";
    return 1;
  }
  return std::nullopt;
}

}  // namespace
}  // namespace catlabel

int main(int argc, char** argv) {
  using namespace catlabel;
  const ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::optional<int> status = answerWithoutScreen(parsed)) return *status;
  const CommandLine& commandLine = *parsed.commandLine;
  // A spooler that goes away must be an error code, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    TerminalOptions options;
    options.quiet = commandLine.quiet;
    TerminalConsole console(options);
    if (commandLine.action == CommandAction::echoKeys)
      runKeyEcho(console);
    else
      runProgram(console, commandLine);
  } catch (const std::exception& error) {
    std::cerr << "catlabel: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
