#pragma once
// The program's command line:
//   catlabel [--drive L=PATH]... [--port LPTn=TARGET]... [--home DIR] [--quiet] [--long-names]
//            [DRIVE | PATH]
//   catlabel --print [OPTION]... SOURCE...
//   catlabel --find PATTERN | --disks | --duplicates | --forget N | --export FORMAT [--disk N]
// plus --help (-h), --version (-V) and --list-formats. Parsing touches nothing; main acts on
// the result.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_identity.h"
#include "batch/run_option.h"

namespace catlabel {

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

// run: the full screen; print: a print run per SOURCE, without the screen.
// query: a question to the catalogue, answered on standard output.
// listSheets: the label sheets of the templates, whose name or description
// holds the one argument, if given; calibrationPage: the calibration page of
// the sheet named, to the saved printer port.
enum class CommandAction { run, print, query, showUsage, showVersion, echoKeys, listFormats, listSheets, calibrationPage };

// The catalogue question, as given: --find PATTERN, --disks, --duplicates,
// --forget N or --export FORMAT (with --disk N).
struct CatalogueQuery {
  std::string name;   // such as "--find"
  std::string value;  // empty for one without a value
  std::optional<int> disk;
  bool operator==(const CatalogueQuery&) const = default;
};

// A print run over a whole collection: the sources from a manifest, shared
// out among worker processes, each one's result as a JSON line.
struct CollectionRun {
  std::optional<std::string> sourcesFile;  // --from FILE: one SOURCE a line; "-" is standard input
  int jobs = 1;                            // --jobs N: worker processes; 0 is one per core
  std::optional<std::string> resultsFile;  // --results FILE
  bool skipCatalogued = false;             // --skip-catalogued
  bool operator==(const CollectionRun&) const = default;
};

struct CommandLine {
  CommandAction action = CommandAction::run;
  std::vector<DriveMapping> drives;
  std::vector<PortMapping> ports;
  std::optional<std::string> home;
  bool quiet = false;
  bool longNames = false;  // --long-names, for a run on the full screen or a print run
  std::vector<std::string> arguments;  // the positional ones: drive letters, directory or image paths
  std::string commandLine;             // the positional one of a run on the full screen
  std::vector<RunOption> runOptions;   // --print only, in the order given
  bool record = true;                  // --no-record turns the catalogue's recording off
  std::optional<std::string> catalogue;  // --catalogue FILE: the catalogue database
  CatalogueQuery query;                // the query action's
  std::string calibrationSheet;        // --calibration-page SHEET
  CollectionRun collection;            // --print only: how the sources are found and shared out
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
