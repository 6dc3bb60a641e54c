#include "output/print_run.h"

#include "catalog/directory_listing.h"
#include "core/program.h"
#include "errors/error_handler.h"
#include "output/listing_head.h"
#include "output/progress_box.h"
#include "output/report_file.h"
#include "output/report_file_layout.h"
#include "output/screen_layout.h"
#include "output/guarded_sink.h"
#include "ui/main_screen.h"

namespace catlabel {

namespace {

constexpr int screenListWidth = 50;
using namespace colour;

bool isScreenRun(const RunValues& run) { return run.modeText == screenModeText; }

void writeAt(Console& console, int row, int column, std::string_view text) {
  console.locate(row, column);
  console.printText(text);
}

// Without its drive the run cannot start.
bool driveUsable(Program& program) {
  RunValues& run = program.run;
  run.driveText = program.settings.driveSpec;
  if (program.disk.driveValid(run.driveText)) return true;
  Console& console = program.console;
  console.playSound(soundEffect::driveProblem);
  console.printText(std::string(driveWordText) + run.driveText + std::string(driveNotFoundText), true);
  console.printText(restartText);
  console.waitKey();
  return false;
}

// The output variant, the report file name and the format's values.
void prepareRun(Program& program) {
  RunValues& run = program.run;
  const CatalogSettings& settings = program.settings;
  const FormatSpec& format = program.formats.rows[settings.formatNumber];
  run.modeText = settings.outputDevice == screenDevice ? std::string(screenModeText) : std::string(fileModeText);
  if (settings.outputDevice == diskDevice)
    runAtStep(program, runStep::preparation, [&] { program.errors.reportFileName = askReportFileName(program); });
  run.leftMargin = format.leftMargin;
  run.listWidth = isScreenRun(run) ? screenListWidth : format.listWidth;
  run.boxed = format.boxed;
  run.compressed = format.compressed;
  run.lineCount = 0;
}

// The drive may have gone since it was checked; the run goes on regardless.
void selectDrive(Program& program) {
  const std::string& drive = program.run.driveText;
  if (!drive.empty()) runAtStep(program, runStep::selectDrive, [&] { program.disk.setDrive(drive); });
  if (program.disk.driveValid(drive)) return;
  Console& console = program.console;
  console.playSound(soundEffect::driveProblem);
  console.setColour(white, red);
  writeAt(console, 20, 24, std::string(driveWordText) + drive + std::string(driveWasNotFoundText));
  writeAt(console, 21, 24, continueText);
  console.waitKey();
}

// The root of the drive, its space and its label.
void readDrive(Program& program) {
  RunValues& run = program.run;
  DiskServices& disk = program.disk;
  runAtStep(program, runStep::rootDirectory, [&] { disk.changeDirectory("\\"); });
  runAtStep(program, runStep::freeSpace, [&] {
    const DiskTotals totals = diskTotals(disk.freeSpace());
    run.totalBytes = totals.totalBytes;
    run.freeBytes = totals.freeBytes;
    run.totalFiles = 0;
    run.volumeText = volumeTextFor(disk.volumeLabel());
    run.quitFlag.clear();
  });
  run.driveLetter = disk.currentDrive();
}

// The centred title and the list length.
void prepareHead(Program& program) {
  setTitleValues(program.run, program.screen.listTitle);
  program.run.pageLines = program.settings.linesPerList[program.settings.formatNumber];
}

// One attempt at the report file; the step to go on at, if any.
std::optional<int> tryReportFile(Program& program) {
  try {
    return runAtStep(program, runStep::reportFile, [&] { printReportFile(program); });
  } catch (const ContinueAtStep& next) {
    return next.step;
  }
}

// A bad report file name is replaced by the default one and the
// listing written again from its start.
void printListing(Program& program) {
  if (isScreenRun(program.run)) {
    runAtStep(program, runStep::listing, [&] { printScreenListing(program); });
    return;
  }
  while (tryReportFile(program) == runStep::reportFile) {
  }
}

// The report file is closed by now; only the progress box is left.
void endOfRun(Program& program) {
  if (!isScreenRun(program.run)) progressBox(program, ProgressMode::remove, 0, {}, {}, {});
}

}  // namespace

void printerDevicesNotAvailable(Program& program) { program.console.playSound(soundEffect::refusedKey); }

void printRun(Program& program) {
  if (isPrinterDevice(program.settings.outputDevice)) {
    printerDevicesNotAvailable(program);
    return;
  }
  if (program.settings.fileSpec.empty()) program.settings.fileSpec = program.state.dirSpec;
  if (!driveUsable(program)) throw BackToMainScreen{};
  try {
    prepareRun(program);
    selectDrive(program);
    readDrive(program);
    prepareHead(program);
    printListing(program);
  } catch (const AbandonRoutine&) {
  }
  endOfRun(program);
}

}  // namespace catlabel
