// The command line and platform set-up, then the program's entry point.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <iostream>
#include <string>
#include <vector>

#include "batch/batch_program.h"
#include "batch/calibration_page_program.h"
#include "batch/catalogue_query.h"
#include "batch/collection_run.h"
#include "batch/sheet_list.h"
#include "batch/source_manifest.h"
#include "core/program.h"
#include "errors/error_handler.h"
#include "pdf/pdf_module.h"
#include "pdf/pdf_printer_port.h"
#include "ui/interactive_program.h"
#include "app/command_line.h"
#include "app/format_list.h"
#include "platform/drives/disk_services.h"
#include "platform/console/headless_console.h"
#include "platform/console/key_echo.h"
#include "platform/console/terminal_console.h"
#include "platform/drives/disk_services.h"
#include "platform/host/catalogue_location.h"
#include "platform/io/line_writing_buffer.h"
#include "platform/io/message_escapes.h"
#include "platform/printer/host_printer_port.h"
#include "platform/printer/memory_printer_port.h"
#include "platform/volume/drive_path.h"

namespace catlabel {
namespace {

// A drive that the Disk Drive parameter can never be stepped to is a mistake
// on the command line: the drives go from the current one upward without a gap.
void requireReachableDrives(DiskServices& disk, const CommandLine& commandLine) {
  const int last = disk.lastDrive();
  for (const DriveMapping& mapping : commandLine.drives)
    if (mapping.letter > last)
      throw std::invalid_argument(std::string("drive ") + mapping.letter + ": cannot be chosen: the drives after C: " +
                                  "must follow without a gap, and the last one now is " + static_cast<char>(last) +
                                  ":");
}

// Applies the drive choices of the command line and returns the command-line
// text that start-up reads its drive letter from. A positional host path is
// mapped to a free letter, which then stands for it; the sources of a print
// run get theirs one at a time, as each one's turn comes.
std::string configureDrives(DiskServices& disk, const CommandLine& commandLine) {
  for (const DriveMapping& mapping : commandLine.drives) disk.mapDrive(mapping.letter, mapping.hostPath);
  // A print run sets its drive itself, so any letter will do there.
  if (commandLine.action != CommandAction::print) requireReachableDrives(disk, commandLine);
  if (commandLine.home) disk.setHomeOverride(*commandLine.home);
  if (commandLine.action != CommandAction::run && commandLine.action != CommandAction::echoKeys) return {};
  std::string text;
  for (const std::string& argument : commandLine.arguments) {
    if (!text.empty()) text += ' ';
    text += isDriveLetterArgument(argument) ? argument : std::string(1, disk.mapToFreeLetter(argument));
  }
  return text;
}

// The ports named on the command line; the others keep their defaults.
std::array<std::string, printerPortCount> portTargets(const CommandLine& commandLine) {
  std::array<std::string, printerPortCount> targets;
  for (const PortMapping& mapping : commandLine.ports) {
    const std::optional<std::string> pdfFile = pdf::pdfTargetFile(mapping.target);
    if (pdfFile && pdfFile->empty())
      throw std::invalid_argument("--port " + portName(mapping.port - 1) + "=pdf: needs the name of the PDF file");
    targets[static_cast<std::size_t>(mapping.port - 1)] = mapping.target;
  }
  return targets;
}

// The renderer of the pdf: targets, loaded at start so that a missing module
// is a mistake of the command line; none when no port has such a target.
const pdf::PdfModule* pdfModuleFor(const std::array<std::string, printerPortCount>& targets) {
  const bool wanted = std::ranges::any_of(targets, [](const std::string& target) {
    return pdf::pdfTargetFile(target).has_value();
  });
  return wanted ? &pdf::loadPdfModule() : nullptr;
}

// The journals of the pdf: targets' jobs (pdf_target_file.h): per-user
// state, kept out of the settings folder, which may be on a catalogued disk;
// a --home folder keeps its own, so that a copy that carries one is whole.
std::string pdfJournalDirectory(const CommandLine& commandLine) {
  if (commandLine.home) return *commandLine.home + "/pdf-jobs";
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/catlabel/pdf-jobs";
  const char* home = std::getenv("HOME");
  return home && home[0] == '/' ? std::string(home) + "/.local/state/catlabel/pdf-jobs" : std::string();
}

// The module given at start, or one that a cups: port loaded since.
void releaseFontCaches(const pdf::PdfModule* pdfModule) {
  if (!pdfModule) pdfModule = pdf::loadedPdfModule();
  if (pdfModule) pdfModule->releaseFontCaches();
}

// Recording into the catalogue file the command line names, or the user's own.
CatalogueRecording catalogueRecording(const CommandLine& commandLine) {
  CatalogueRecording recording;
  recording.record = commandLine.record;
  recording.databasePath = commandLine.catalogue.value_or("");
  return recording;
}

// The exit status: 1 when the general error box ended the program. The ports
// whose target is pdf: render in the program, the others go to the host.
// afterScreen receives what the terminal is to be told once it is given back.
int runProgram(Console& console, DiskServices& disk, const CommandLine& commandLine,
               const std::array<std::string, printerPortCount>& targets, const pdf::PdfModule* pdfModule,
               const std::string& commandLineText, std::string& afterScreen) {
  HostPrinterPort hostPorts(targets);
  pdf::PdfPrinterPort printer(hostPorts, targets, pdfModule);
  printer.setJournalDirectory(pdfJournalDirectory(commandLine));
  Program program(console, disk, printer, handleError);
  program.state.longNamesOption = commandLine.longNames;
  program.catalogue = catalogueRecording(commandLine);
  int status = 0;
  try {
    runInteractiveProgram(program, commandLineText);
  } catch (const EndProgram& end) {
    status = end.afterError ? 1 : 0;
  }
  if (!program.state.extraSettingsNotSaved.empty())
    afterScreen = "the settings could not be saved in " + program.state.extraSettingsNotSaved;
  return status;
}

// Help and version go to standard output; a failed write (a full disk, a
// closed descriptor) must not look like success.
int writeAnswer(const std::string& text) {
  std::cout << text << std::flush;
  if (std::cout) return 0;
  std::cerr << diagnosticPrefix << "cannot write to standard output: " << std::strerror(errno) << '\n';
  return 1;
}

// Returns the exit status, or nothing when the program should go on.
std::optional<int> answerWithoutScreen(const ParsedCommandLine& parsed) {
  if (!parsed.commandLine) {
    std::cerr << escapedForMessage(parsed.error) << '\n' << shortUsageText();
    return 2;
  }
  switch (parsed.commandLine->action) {
    case CommandAction::showUsage: return writeAnswer(usageText());
    case CommandAction::showVersion: return writeAnswer(std::string(programName) + ' ' + catlabelVersionText + '\n');
    case CommandAction::listFormats: return writeAnswer(formatListText());
    default: return std::nullopt;
  }
}

// catlabel --print: no terminal is needed, on either side.
int runPrintRuns(DiskServices& disk, const CommandLine& commandLine,
                 const std::array<std::string, printerPortCount>& targets, const pdf::PdfModule* pdfModule) {
  const ParsedBatchOptions options = parseBatchOptions(commandLine.runOptions);
  if (!options.options) {
    std::cerr << escapedForMessage(options.error) << '\n' << shortUsageText();
    return 2;
  }
  std::vector<std::string> sources = commandLine.arguments;
  if (const std::optional<std::string>& file = commandLine.collection.sourcesFile) {
    SourceManifest manifest = readSourceManifest(*file);
    if (!manifest.sources) {
      std::cerr << manifest.error << '\n';
      return 2;
    }
    sources = std::move(*manifest.sources);
  }
  HeadlessConsole console;
  HostPrinterPort hostPorts(targets);
  pdf::PdfPrinterPort printer(hostPorts, targets, pdfModule);
  printer.setJournalDirectory(pdfJournalDirectory(commandLine));
  const BatchServices services{console, disk, printer, std::cerr, static_cast<bool>(isatty(STDERR_FILENO)),
                               catalogueRecording(commandLine)};
  CollectionRun collection = commandLine.collection;
  // Each worker would make its own document of a pdf: target, over the others'.
  if (pdfModule && collection.jobs != 1) {
    std::cerr << diagnosticPrefix << "--jobs: a pdf: port makes one document of the whole call, so its sources "
                                     "are catalogued in one process\n";
    collection.jobs = 1;
  }
  const int status = runCollection(services, *options.options, sources, collection);
  releaseFontCaches(pdfModule);
  return status;
}

// catlabel --list-sheets: catlabel.conf may name the template folders.
int runSheetList(DiskServices& disk, const CommandLine& commandLine) {
  HeadlessConsole console;
  MemoryPrinterPort printer;
  const BatchServices services{console, disk, printer, std::cerr, false};
  return listLabelSheets(services, std::cout, commandLine.arguments.empty() ? "" : commandLine.arguments.front());
}

// catlabel --calibration-page SHEET: one page, through the ports as a print run's.
int runCalibrationPage(DiskServices& disk, const CommandLine& commandLine,
                       const std::array<std::string, printerPortCount>& targets, const pdf::PdfModule* pdfModule) {
  HeadlessConsole console;
  HostPrinterPort hostPorts(targets);
  pdf::PdfPrinterPort printer(hostPorts, targets, pdfModule);
  printer.setJournalDirectory(pdfJournalDirectory(commandLine));
  const BatchServices services{console, disk, printer, std::cerr, false};
  const int status = printCalibrationPage(services, commandLine.calibrationSheet);
  releaseFontCaches(pdfModule);
  return status;
}

bool onATerminal() {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return true;
  std::cerr << diagnosticPrefix << "standard input and output must be a terminal\n";
  return false;
}

}  // namespace
}  // namespace catlabel

int main(int argc, char** argv) {
  using namespace catlabel;
  writeStandardErrorByLines();
  // Long names sort in the user's collation, their letter case folded by the
  // user's character classes; numbers and everything else stay as in "C".
  std::setlocale(LC_COLLATE, "");
  std::setlocale(LC_CTYPE, "");
  const ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::optional<int> status = answerWithoutScreen(parsed)) return *status;
  const CommandLine& commandLine = *parsed.commandLine;
  if (commandLine.action == CommandAction::query)
    return runCatalogueQuery(commandLine.query, commandLine.catalogue.value_or(defaultCataloguePath()), std::cout,
                             std::cerr);
  DiskServices disk;
  std::string commandLineText;
  std::array<std::string, printerPortCount> targets;
  const pdf::PdfModule* pdfModule = nullptr;
  // A wrong drive, path or port is a wrong command line, whatever the terminal.
  try {
    commandLineText = configureDrives(disk, commandLine);
    targets = portTargets(commandLine);
    pdfModule = pdfModuleFor(targets);
  } catch (const std::invalid_argument& error) {
    std::cerr << diagnosticPrefix << escapedForMessage(error.what()) << '\n';
    return 2;
  }
  if (commandLine.action == CommandAction::print || commandLine.action == CommandAction::listSheets ||
      commandLine.action == CommandAction::calibrationPage) {
    try {
      if (commandLine.action == CommandAction::listSheets) return runSheetList(disk, commandLine);
      if (commandLine.action == CommandAction::calibrationPage)
        return runCalibrationPage(disk, commandLine, targets, pdfModule);
      return runPrintRuns(disk, commandLine, targets, pdfModule);
    } catch (const std::exception& error) {
      std::cerr << diagnosticPrefix << escapedForMessage(error.what()) << '\n';
      return 1;
    }
  }
  if (!onATerminal()) return 1;
  try {
    TerminalOptions options;
    readTerminalEnvironment(options);
    options.quiet = commandLine.quiet;
    std::string afterScreen;
    int status = 0;
    {
      TerminalConsole console(options);
      if (commandLine.action == CommandAction::echoKeys) {
        runKeyEcho(console);
        return 0;
      }
      status = runProgram(console, disk, commandLine, targets, pdfModule, commandLineText, afterScreen);
      releaseFontCaches(pdfModule);
    }
    if (!afterScreen.empty()) std::cerr << diagnosticPrefix << afterScreen << '\n';
    return status;
  } catch (const TerminalQuitRequest&) {
    return 0;  // the user left while the terminal was too small; nothing was saved
  } catch (const std::exception& error) {
    std::cerr << diagnosticPrefix << escapedForMessage(error.what()) << '\n';
    return 1;
  }
  return 0;
}
