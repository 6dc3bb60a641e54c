#pragma once
// The program's command line:
//   catlabel [--drive L=PATH]... [--port LPTn=TARGET]... [--home DIR] [--quiet] [DRIVE | PATH]
// plus --help (-h) and --version (-V). Parsing touches nothing; main acts on
// the result.
#include <optional>
#include <string>
#include <vector>

namespace catlabel {

inline constexpr const char* programName = "CATLABEL";
// What starts every message the program writes to standard error.
inline constexpr const char* diagnosticPrefix = "catlabel: ";

struct DriveMapping {
  char letter = 'A';  // upper case
  std::string hostPath;
  bool operator==(const DriveMapping&) const = default;
};

struct PortMapping {
  int port = 1;  // LPT1..LPT3
  std::string target;  // a file or device path, or "|command"
  bool operator==(const PortMapping&) const = default;
};

enum class CommandAction { run, showUsage, showVersion, echoKeys };

struct CommandLine {
  CommandAction action = CommandAction::run;
  std::vector<DriveMapping> drives;
  std::vector<PortMapping> ports;
  std::optional<std::string> home;
  bool quiet = false;
  std::vector<std::string> arguments;  // the positional one, if given: a drive letter, or a directory or image path
  std::string commandLine;             // that argument
};

struct ParsedCommandLine {
  std::optional<CommandLine> commandLine;  // empty when the command line is wrong
  std::string error;                       // then: what is wrong, in one line
};

// The arguments after the program name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();       // --help
std::string shortUsageText();  // after a wrong option

}  // namespace catlabel
