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
#include "base/program_identity.h"
#include "platform/console/headless_console.h"
#include "platform/volume/drive_path.h"

namespace catlabel {

namespace {

constexpr int printed = 0, sourceFailed = 1, wrongOptions = 2;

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
  return !lines.sourceFailed();
}

bool catalogueSource(Program& program, RunQuestions& questions, const std::string& source, BatchErrorLines& lines,
                     const BatchServices& services) {
  lines.startSource(source);
  const std::optional<SourceDrive> drive = driveOf(program.disk, source, lines);
  if (!drive) return false;
  program.settings.driveSpec = std::string(1, drive->letter) + ":";
  const bool done = printSource(program, questions, lines);
  if (drive->mapped) program.disk.unmapDrive(drive->letter);
  lines.endProgress();
  if (done && services.showProgress)
    services.errors << diagnosticPrefix << source << ": " << program.run.totalFiles << " files\n" << std::flush;
  return done;
}

// The run goes on with the defaults, as the full screen does.
void tellOfUnreadableSettings(const Program& program, std::ostream& errors) {
  const std::string& reason = program.errors.settingsFileUnreadable;
  if (reason.empty()) return;
  const std::string name = program.state.homeDir + std::string(settingsFileName);
  errors << diagnosticPrefix << "cannot read " << program.disk.hostPath(name).value_or(name) << ": " << reason
         << "; the default settings are used\n"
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
  if (const std::string mismatch = deviceMismatch(options, program); !mismatch.empty()) {
    services.errors << diagnosticPrefix << mismatch << '\n';
    return wrongOptions;
  }
  BatchRun run = options.run;
  BatchRunQuestions questions(run, lines);
  int status = printed;
  for (const std::string& source : sources) {
    if (!catalogueSource(program, questions, source, lines, services)) {
      status = sourceFailed;
      continue;
    }
    run.labelPosition = 0;  // a position given is the first label's; the next goes to the lowest free one
  }
  return status;
}

}  // namespace catlabel
