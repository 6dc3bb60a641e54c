#include "output/label_placer.h"

#include <string>
#include <string_view>

#include "core/label_sheet_file.h"
#include "core/number_format.h"
#include "core/program.h"
#include "output/label_commands.h"
#include "output/label_dialogs.h"
#include "output/label_sheet_map.h"
#include "output/printer_commands.h"
#include "output/printer_job.h"
#include "output/sleeve_setup.h"
#include "screen/message_box.h"
#include "screen/placed_text.h"
#include "screen/prompt_regions.h"

namespace catlabel {

namespace {

using namespace labelStates;

constexpr PrinterLanguage labelPrinterLanguage = PrinterLanguage::pcl;

constexpr std::string_view listFormatText1 = "The Output Device selected is AVERY-Laser.  You must";
constexpr std::string_view listFormatText2 = "select an AVERY LABEL format when printing on AVERY";
constexpr std::string_view listFormatText3 = "labels, or change the Output Device (Parameter #5).";
constexpr std::string_view continueKeyText = "Press any key to continue...";
constexpr std::string_view tooWideText = "This size is too wide for AVERY labels";
constexpr std::string_view printAnywayText = "Do you still want to print it  [N]?";
// The same refusals in a run from the command line.
constexpr std::string_view batchListFormatText =
    "Avery-Laser needs an AVERY LABEL format; this format is a list (choose one with --format)";
constexpr std::string_view batchTooWideText = "this format is too wide for AVERY labels";
constexpr std::string_view sheetInUseText = "Label Sheet In Use By Another Run";
constexpr std::string_view batchSheetInUseText = "the label sheet (CATLABEL.AVY) is in use by another run";

const FormatSpec& currentFormat(const Program& program) {
  return formatRow(program.formats, program.settings.formatNumber);
}

const LabelPlacement& placementOf(const Program& program, int formatNumber) {
  static const LabelPlacement none{};
  const auto& rows = program.formats.labelPlacements;
  if (formatNumber < 1 || formatNumber >= static_cast<int>(rows.size())) return none;
  return rows[static_cast<std::size_t>(formatNumber)];
}

// The first call loads the position table and the sheet kept from the last time.
void startPlacer(Program& program) {
  LabelPlacerState& placer = program.labels;
  if (placer.started) return;
  if (!program.formats.labelPlacementsLoaded) loadLabelPlacements(program.formats);
  placer.sheet = readLabelSheet(program);
  placer.keptSheet = placer.sheet;
  placer.started = true;
}

// The printer reset and a line end: the printer ejects the sheet.
void sendSheetReset(TextColumns& out) {
  out.text(printerResetText);
  out.lineEnd();
}

void forgetSheet(Program& program) {
  clearSheet(program.labels.sheet);
  program.labels.sheetPending = 0;
  keepLabelSheet(program);
}

// States 88 and 99.
void releaseSheet(Program& program, TextColumns* printer) {
  if (program.labels.labelState == sheetFull && printer) sendSheetReset(*printer);
  forgetSheet(program);
  program.labels.labelState = normal;
}

void cancel(LabelPlacerState& placer) {
  placer.labelState = cancelled;
  placer.labelCopies = 0;
}

// A list format cannot go on a label; a label too wide for the sheet's
// columns may, if the user says so.
bool formatFitsLabels(Program& program, const LabelRequest& request) {
  Console& console = program.console;
  if (program.run.boxed == 1) {
    if (program.batch) throw BatchRefusal{std::string(batchListFormatText)};
    console.clearScreen();
    printAt(console, 10, 15, listFormatText1);
    printAt(console, 11, 15, listFormatText2);
    printAt(console, 12, 15, listFormatText3);
    printAt(console, 14, 15, continueKeyText);
    console.waitKey();
    return false;
  }
  if (placementOf(program, request.formatNumber).labelMargins[2] == 0) {
    if (program.batch) throw BatchRefusal{std::string(batchTooWideText)};
    printAt(console, 19, 22, tooWideText);
    printAt(console, 20, 22, printAnywayText);
    const int key = console.waitKey();
    return key == 'Y' || key == 'y';
  }
  return true;
}

// A sheet of another type comes out first, and so does one without a free
// position left (every position marked as used, or a full sheet whose eject
// never reached the printer): the reset goes out before the map is shown.
void startWantedSheet(Program& program, int sizeCode) {
  LabelSheet& sheet = program.labels.sheet;
  const int wanted = sheetSizeFor(sizeCode);
  if (sheet.sheetSize != 0 && (sheet.sheetSize != wanted || lowestFreePosition(sheet) == 0)) {
    PrinterJob job(program, Step::labelPlacerOutput, labelPrinterLanguage);
    sendSheetReset(job.out());
    job.finish();
    forgetSheet(program);
  }
  sheet.sheetSize = wanted;
  keepLabelSheet(program);
}

// A run from the command line gives the position (or takes the lowest free
// one, as the dialog offers it) and the copies; a position that the dialog
// would refuse ends the run.
void takeGivenPositionAndCopies(Program& program) {
  LabelPlacerState& placer = program.labels;
  const int given = program.batch->labelPosition;
  const int position = given == 0 ? lowestFreePosition(placer.sheet) : given;
  if (position > placer.sheet.sheetSize) throw BatchRefusal{std::to_string(position) + std::string(notValidText)};
  if (placer.sheet.usedPositions[static_cast<std::size_t>(position)] != 0)
    throw BatchRefusal{std::string(positionWordText) + numberStyle(position) + std::string(usedAlreadyText)};
  placer.position = position;
  placer.labelCopies = placer.copiesTotal = program.batch->labelCopies;
}

// The position and the copies of a first copy; false when the user cancelled.
bool askPositionAndCopies(Program& program) {
  LabelPlacerState& placer = program.labels;
  Console& console = program.console;
  if (program.batch) {
    takeGivenPositionAndCopies(program);
    return true;
  }
  const std::optional<int> position = askLabelPosition(program);
  if (!position) return false;
  const std::optional<int> copies = askLabelCopies(console);
  if (!copies) return false;
  placer.position = *position;
  placer.labelCopies = placer.copiesTotal = *copies;
  printAt(console, 14, 4, printingLabelText);
  if (*copies > 1) printAt(console, 16, 4, pressKeyToStopText);
  return true;
}

// A further copy goes to the lowest free position, of a new sheet when the
// last copy filled the one before.
bool takeNextFreePosition(Program& program, int sizeCode) {
  LabelPlacerState& placer = program.labels;
  if (placer.sheet.sheetSize == 0) placer.sheet.sheetSize = sheetSizeFor(sizeCode);
  placer.position = lowestFreePosition(placer.sheet);
  drawSheetMap(program.console, placer.sheet);
  return placer.position != 0;
}

// Any state but 88, 99 and 66.
void placeAveryLabel(Program& program, const LabelRequest& request) {
  LabelPlacerState& placer = program.labels;
  Console& console = program.console;
  console.setColour(colour::white, colour::blue);
  if (placer.labelCopies <= 0) {  // the first copy
    if (!formatFitsLabels(program, request)) return cancel(placer);
    console.clearScreen();
    startWantedSheet(program, request.sizeCode);
    if (!askPositionAndCopies(program)) return cancel(placer);
  } else if (!takeNextFreePosition(program, request.sizeCode)) {
    return cancel(placer);
  }
  --placer.labelCopies;
  if (placer.labelCopies > 0 && !console.pollKey().empty()) return cancel(placer);
  printAt(console, 14, 18, numberStyle(placer.copiesTotal - placer.labelCopies) + "of" + numberStyle(placer.copiesTotal));
  placer.compression = request.compression;
}

void restoreSavedScreen(Program& program) {
  LabelPlacerState& placer = program.labels;
  if (!placer.savedScreen) return;
  program.console.restoreRect(*placer.savedScreen);
  placer.savedScreen.reset();
}

LabelRequest requestFor(const Program& program) {
  const int formatNumber = program.settings.formatNumber;
  const FormatSpec& format = currentFormat(program);
  return {formatNumber, format.sizeCode, format.compressed};
}

// Formats 13 and 15 are set in the small pitch on Avery sheets.
int averyCompression(int formatNumber, const FormatSpec& format) {
  return formatNumber == 13 || formatNumber == 15 ? 1 : format.compressed;
}

// Another run kept the sheet for the whole wait: this one does not print.
bool refuseSheetInUse(Program& program) {
  if (program.batch) throw BatchRefusal{std::string(batchSheetInUseText)};
  Console& console = program.console;
  console.setColour(colour::white, colour::red);
  drawBox(console, messageRegion::writeProtect);
  printAt(console, 20, 24, sheetInUseText);
  printAt(console, 21, 24, pressAnyKeyText);
  console.playSound(soundEffect::message);
  console.waitKey();
  return false;
}

bool averyRunPreamble(Program& program) {
  LabelPlacerState& placer = program.labels;
  if (placer.labelCopies == 0 && !holdLabelSheet(program)) return refuseSheetInUse(program);
  if (placer.labelState == sleeveRequest) placer.labelState = normal;
  LabelRequest request = requestFor(program);
  request.compression = averyCompression(request.formatNumber, currentFormat(program));
  if (placer.labelCopies == 0) {
    placer.savedScreen = program.console.saveRect(1, 1, Console::rows, Console::columns);
    program.run.boxed = currentFormat(program).boxed;
  }
  placeLabel(program, request);
  if (placer.labelCopies == 0) restoreSavedScreen(program);
  if (placer.labelState != cancelled) return true;
  placer.labelState = normal;
  placer.position = 0;
  return false;
}

}  // namespace

void placeLabel(Program& program, const LabelRequest& request, TextColumns* printer) {
  startPlacer(program);
  switch (program.labels.labelState) {
    case sheetTakenOut:
    case sheetFull:
      return releaseSheet(program, printer);
    case sleeveRequest:
      if (!printer || !askAndSetUpSleeve(program, *printer, currentFormat(program),
                                         placementOf(program, request.formatNumber).sleeveMargin))
        program.labels.labelState = cancelled;
      return;
    default:
      return placeAveryLabel(program, request);
  }
}

bool placeLabelBeforeRun(Program& program) {
  const OutputDevice device = program.settings.outputDevice;
  if (device == OutputDevice::averyLaser) return averyRunPreamble(program);
  if (isPrinterDevice(device) && program.labels.sheetPending == 1) {
    // The sheet is the laser printer's, whatever the device of this run.
    PrinterJob job(program, Step::labelPlacerOutput, labelPrinterLanguage);
    program.labels.labelState = sheetFull;
    placeLabel(program, requestFor(program), &job.out());
    job.finish();
  }
  return true;
}

bool setUpSleeve(Program& program, TextColumns& out) {
  program.labels.labelState = sleeveRequest;
  placeLabel(program, requestFor(program), &out);
  if (program.labels.labelState != cancelled) return true;
  program.labels.labelState = normal;
  return false;
}

void sendLabelPosition(Program& program, TextColumns& out) {
  LabelPlacerState& placer = program.labels;
  if (placer.position == 0) return;
  out.text(labelPositionCommand(placementOf(program, program.settings.formatNumber), placer.sheet.sheetSize,
                                placer.position, placer.compression));
  out.lineEnd();
  // Used once the command is out: a printer given up before keeps the position free.
  placer.sheet.usedPositions[static_cast<std::size_t>(placer.position)] = 1;
  keepLabelSheet(program);
  placer.sheetPending = 1;
  placer.position = 0;
  if (lowestFreePosition(placer.sheet) == 0) placer.labelState = sheetFull;
}

void finishLabelRun(Program& program, TextColumns& out, bool stopped) {
  LabelPlacerState& placer = program.labels;
  switch (program.settings.outputDevice) {
    case OutputDevice::averyLaser:
      if (placer.labelState == sheetFull) placeLabel(program, requestFor(program), &out);
      if (stopped) abandonLabelCopies(program);
      return;
    case OutputDevice::sleeveOnLj3:
      sendSheetReset(out);
      return;
    default:
      return;
  }
}

bool labelCopyFollows(const Program& program) {
  return program.settings.outputDevice == OutputDevice::averyLaser && program.labels.labelCopies > 0;
}

// A full sheet whose eject did not get out stays full and pending: the next
// run on any printer device takes it out first.
void abandonLabelCopies(Program& program) {
  LabelPlacerState& placer = program.labels;
  placer.labelCopies = 0;
  placer.position = 0;
  if (placer.labelState == sheetFull) placer.labelState = normal;
  restoreSavedScreen(program);
}

void releaseLabelSheet(Program& program) {
  program.labels.labelState = sheetTakenOut;
  placeLabel(program, requestFor(program));
}

}  // namespace catlabel
