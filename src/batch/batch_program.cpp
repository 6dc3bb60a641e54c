#include "batch/batch_program.h"

#include <cctype>
#include <optional>
#include <stdexcept>

#include "batch/batch_error_lines.h"
#include "batch/batch_run_questions.h"
#include "core/program.h"
#include "core/settings_file_names.h"
#include "core/start_program.h"
#include "core/step_runner.h"
#include "output/print_run.h"
#include "app/command_line.h"
#include "base/program_identity.h"
#include "platform/console/headless_console.h"
#include "platform/io/cp437.h"
#include "platform/io/host_output_file.h"
#include "platform/io/message_escapes.h"
#include "platform/volume/drive_path.h"

namespace catlabel {

namespace {

constexpr int printed = 0, sourceFailed = 1, wrongOptions = 2;
constexpr const char* standardOutputName = "-";

// The drive of a SOURCE: a drive letter names its own; a directory or a disk
// image gets the first free letter for its run, as on the full screen.
struct SourceDrive {
  char letter = 0;
  bool mapped = false;
};

std::optional<SourceDrive> driveOf(DiskServices& disk, const std::string& source, BatchErrorLines& lines) {
  if (isDriveLetterArgument(source))
    return SourceDrive{static_cast<char>(std::toupper(static_cast<unsigned char>(blanksBeforeDriveSkipped(source)[0]))),
                       false};
  try {
    return SourceDrive{disk.mapToFreeLetter(source), true};
  } catch (const std::invalid_argument& error) {
    std::string reason = error.what();  // it ends with the path, which the line names first
    if (const std::string path = ": " + source; reason.ends_with(path)) reason.erase(reason.size() - path.size());
    lines.sourceRefused(reason);
    return std::nullopt;
  }
}

// The labels are printed, but the next run would offer their positions again.
void reportUnsavedSheet(Program& program, BatchErrorLines& lines) {
  std::string& failure = program.labels.sheetNotSaved;
  if (failure.empty()) return;
  const bool averySheet = program.labels.sheet.templateName.empty();
  lines.sourceRefused(std::string("the used label positions cannot be saved in ") +
                      (averySheet ? "CATLABEL.AVY: " : "catlabel.sheets: ") + failure);
}

// One print run, as the command loop makes it; true when it printed.
bool printSource(Program& program, RunQuestions& questions, BatchErrorLines& lines) {
  program.errors.printerWaitStart = 0;
  try {
    runAtStep(program, Step::commandLoop, [&] { printRun(program, questions); });
  } catch (const BatchRefusal& refusal) {
    lines.sourceRefused(refusal.reason, refusal.namesSource);
  } catch (const NoKeyboard& error) {
    lines.sourceRefused(error.what());
  } catch (const BackToMainScreen&) {
  } catch (const AbandonRoutine&) {
  } catch (const EndProgram&) {
  }
  reportUnsavedSheet(program, lines);
  return !lines.sourceFailed();
}

// LPT1 without a printer: a call whose listings went to its file says so, once.
void noteDefaultFile(Program& program, const BatchServices& services) {
  const std::string file = program.printerChannel.takeDefaultFileUse();
  if (!file.empty())
    services.errors << std::string(diagnosticPrefix) + "no printer is set up (lpstat -d): the listing went to " +
                           escapedForMessage(file) + "\n"
                    << std::flush;
}

SourceStatus catalogueSource(Program& program, RunQuestions& questions, const std::string& source,
                             BatchErrorLines& lines, const BatchServices& services, std::size_t index) {
  lines.startSource(source);
  program.catalogue.recordedDisk = 0;
  const std::optional<SourceDrive> drive = driveOf(program.disk, source, lines);
  if (!drive) {
    if (services.watch) services.watch->ended(index, program, SourceStatus::failed, false);
    return SourceStatus::failed;
  }
  program.settings.driveSpec = std::string(1, drive->letter) + ":";
  program.catalogue.problem.clear();
  SourceStatus status = SourceStatus::skipped;
  if (!services.watch || !services.watch->passOver(program)) {
    status = printSource(program, questions, lines) ? SourceStatus::printed : SourceStatus::failed;
    lines.endProgress();
    // The listing is out, but a record that was asked for and not kept is a failure too.
    if (!program.catalogue.problem.empty()) {
      services.errors << diagnosticPrefix << escapedForMessage(source) << ": "
                      << escapedForMessage(program.catalogue.problem) << '\n';
      status = SourceStatus::failed;
    }
    if (status == SourceStatus::printed && services.showProgress)
      services.errors << diagnosticPrefix + escapedForMessage(source) + ": " + std::to_string(program.run.totalFiles) +
                             " files\n"
                      << std::flush;
  }
  if (services.watch) services.watch->ended(index, program, status, true);
  if (drive->mapped) program.disk.unmapDrive(drive->letter);
  return status;
}

// The documents that the runs only gathered (a pdf: target's PDF), made
// once now; false when that failed, which its line says.
bool makeHeldDocuments(Program& program, BatchErrorLines& lines) {
  lines.startSource("the printer");
  try {
    runAtStep(program, Step::commandLoop, [&] { program.printerChannel.holdDocuments(false); });
  } catch (const BackToMainScreen&) {
  } catch (const AbandonRoutine&) {
  } catch (const EndProgram&) {
  }
  return !lines.sourceFailed();
}

// The run goes on with the defaults, as the full screen does.
void tellOfUnreadableSettings(const Program& program, std::ostream& errors) {
  const std::string& reason = program.errors.settingsFileUnreadable;
  if (reason.empty()) return;
  const std::string name = program.state.homeDir + std::string(settingsFileName);
  errors << std::string(diagnosticPrefix) + "cannot read " + escapedForMessage(program.disk.hostPath(name).value_or(name)) +
                ": " + reason + "; the default settings are used\n"
         << std::flush;
}

}  // namespace

int runBatchProgram(const BatchServices& services, const BatchOptions& options,
                    const std::vector<std::string>& sources) {
  BatchErrorLines lines(services.errors, options.run, services.showProgress);
  Program program(services.console, services.disk, services.printer,
                  [&lines](Program& running, int code, Step step) { return decideError(running, code, step, lines); });
  try {
    startProgram(program, {});
  } catch (const EndProgram&) {
    return sourceFailed;  // its line is written
  }
  tellOfUnreadableSettings(program, services.errors);
  applyBatchOptions(options, program);
  program.state.longNamesOption = options.run.longNames;
  program.catalogue = services.catalogue;
  if (const std::string mismatch = deviceMismatch(options, program); !mismatch.empty()) {
    services.errors << diagnosticPrefix + mismatch + '\n' << std::flush;
    return wrongOptions;
  }
  if (const std::string problem = chooseBatchSheet(options, program); !problem.empty()) {
    services.errors << diagnosticPrefix + problem + '\n' << std::flush;
    return wrongOptions;
  }
  program.labels.sheetProblem.clear();
  BatchRun run = options.run;
  BatchRunQuestions questions(run, lines);
  int status = printed;
  // The runs of one call make one document each of a pdf: target, once.
  program.printerChannel.holdDocuments(true);
  for (std::size_t index = 0; index < sources.size(); ++index) {
    if (services.watch) services.watch->starting(index, run);
    if (catalogueSource(program, questions, sources[index], lines, services, index) == SourceStatus::failed) {
      status = sourceFailed;
      // The listings of the sources left could go nowhere: one line says so.
      if (run.reportOutput == standardOutputName && standardOutputClosed()) break;
      continue;
    }
    run.labelPosition = 0;  // a position given is the first label's; the next goes to the lowest free one
  }
  if (!makeHeldDocuments(program, lines)) status = sourceFailed;
  noteDefaultFile(program, services);
  return status;
}

}  // namespace catlabel
