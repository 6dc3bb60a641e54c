#include "output/print_run.h"

#include "core/label_sheet_file.h"
#include "core/program.h"
#include "core/step_runner.h"
#include "output/label_placer.h"
#include "output/listing_head.h"
#include "output/printer_layout.h"
#include "output/progress_box.h"
#include "output/progress_counts.h"
#include "output/report_file_layout.h"
#include "output/run_questions.h"
#include "output/run_recording.h"
#include "output/screen_layout.h"

namespace catlabel {

namespace {

constexpr int screenListWidth = 50;

Destination destinationOf(const Program& program) { return deviceSpec(program.settings.outputDevice).destination; }

std::string modeTextFor(Destination destination, const FormatSpec& format) {
  switch (destination) {
    case Destination::screen: return std::string(screenModeText);
    case Destination::reportFile: return std::string(fileModeText);
    case Destination::printerChannel: break;
  }
  return format.code;
}

// Without its drive the run cannot start, or go on.
bool driveUsable(Program& program, RunQuestions& questions) {
  program.run.driveText = program.settings.driveSpec;
  if (program.disk.driveValid(program.run.driveText)) return true;
  questions.driveNotFound(program);
  return false;
}

// The output variant, the report file name and the format's values.
void prepareRun(Program& program, RunQuestions& questions) {
  RunValues& run = program.run;
  const CatalogSettings& settings = program.settings;
  const FormatSpec& format = program.formats.rows[settings.formatNumber];
  const Destination destination = destinationOf(program);
  run.modeText = modeTextFor(destination, format);
  if (destination == Destination::reportFile) program.errors.reportFileName = questions.reportFileName(program);
  run.leftMargin = format.leftMargin;
  run.listWidth = destination == Destination::screen ? screenListWidth : format.listWidth;
  run.boxed = format.boxed;
  run.compressed = format.compressed;
  run.lineCount = 0;
}

// The drive may have gone while the report file name was asked for: the run
// then ends as it does when the drive is missing at its start, rather than
// list whatever drive is current under this one's name.
void selectDrive(Program& program, RunQuestions& questions) {
  const std::string& drive = program.run.driveText;
  if (!drive.empty()) program.disk.setDrive(drive);
  if (program.disk.driveValid(drive)) return;
  questions.driveNotFound(program);
  throw BackToMainScreen{};
}

// The drive's space and its label, then the centred title and the list length.
void readDriveAndPrepareHead(Program& program) {
  RunValues& run = program.run;
  DiskServices& disk = program.disk;
  const DiskTotals totals = diskTotals(disk.freeSpace());
  run.totalBytes = totals.totalBytes;
  run.freeBytes = totals.freeBytes;
  run.totalFiles = 0;
  startProgressCounts(program);
  run.volumeText = volumeTextFor(disk.volumeLabel());
  run.stop = RunStop::running;
  run.driveLetter = disk.currentDrive();
  setTitleValues(run, program.screen.listTitle);
  run.pageLines = program.settings.linesPerList[program.settings.formatNumber];
}

// The report file is closed by now; only the progress box is left.
void endOfRun(Program& program) {
  if (destinationOf(program) != Destination::screen) progressBox(program, ProgressMode::remove, 0, {}, {}, {});
}

// One listing; on Avery-Laser one copy of the label.
void printOnce(Program& program, RunQuestions& questions) {
  if (!placeLabelBeforeRun(program, questions)) return;
  if (program.settings.fileSpec.empty()) program.settings.fileSpec = program.state.dirSpec;
  if (!driveUsable(program, questions)) throw BackToMainScreen{};
  const Destination destination = destinationOf(program);
  RunRecording recording(program);
  try {
    // A bad report file name goes on at the report file step with the
    // default name, and the listing is written again from its start.
    runStepSequence(program, stepSequence::printRun,
                    {
                        {Step::runPreparation, [&] { prepareRun(program, questions); }},
                        {Step::selectRunDrive, [&] { selectDrive(program, questions); }},
                        {Step::runRootDirectory, [&] { program.disk.changeDirectory("\\"); }},
                        {Step::runFreeSpace, [&] { readDriveAndPrepareHead(program); }},
                        {Step::runListing, [&] {
                           if (destination == Destination::screen) printScreenListing(program, questions);
                           if (destination == Destination::printerChannel) printPrinterListing(program, questions);
                         }},
                        {Step::runReportFile, [&] {
                           if (destination == Destination::reportFile) printReportFile(program, questions);
                         }},
                    });
    if (program.run.stop != RunStop::stopped) recording.finish();
  } catch (const AbandonRoutine&) {
    abandonLabelCopies(program);  // a copy that failed ends the series
  }
  endOfRun(program);
}

}  // namespace

// Every Avery copy is a run of its own from the start, so that each one
// reads the drive again. The label sheet's lock lasts until the last copy.
void printRun(Program& program, RunQuestions& questions) {
  try {
    do printOnce(program, questions);
    while (labelCopyFollows(program));
  } catch (...) {
    abandonLabelCopies(program);
    releaseLabelSheetLock(program);
    throw;
  }
  releaseLabelSheetLock(program);
}

}  // namespace catlabel
