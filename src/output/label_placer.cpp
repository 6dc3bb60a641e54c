#include "output/label_placer.h"

#include <string>
#include <string_view>

#include "base/paper_sizes.h"
#include "core/calibration.h"
#include "core/label_sheet_file.h"
#include "core/sheet_choice.h"
#include "core/sheet_template.h"
#include "core/number_format.h"
#include "core/program.h"
#include "output/label_code.h"
#include "output/run_recording.h"
#include "output/label_commands.h"
#include "output/label_sheet_map.h"
#include "output/printer_commands.h"
#include "output/printer_job.h"
#include "output/run_questions.h"
#include "output/sleeve_setup.h"
#include "screen/message_box.h"
#include "screen/placed_text.h"
#include "screen/prompt_regions.h"

namespace catlabel {

namespace {

using enum LabelState;

constexpr PrinterLanguage labelPrinterLanguage = PrinterLanguage::pcl;

const FormatSpec& currentFormat(const Program& program) {
  return formatRow(program.formats, program.settings.formatNumber);
}

const LabelPlacement& placementOf(const Program& program, int formatNumber) {
  static const LabelPlacement none{};
  const auto& rows = program.formats.labelPlacements;
  if (formatNumber < 1 || formatNumber >= static_cast<int>(rows.size())) return none;
  return rows[static_cast<std::size_t>(formatNumber)];
}

// The positions of the sheet the labels go on: a template's, or 5196 or 5197 by the format's size.
int wantedSheetSize(const Program& program, SizedFor sizedFor) {
  if (program.labels.templateSheet) return positionCount(*program.labels.templateSheet);
  return sheetSizeFor(sizedFor);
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
  program.labels.sheetPending = false;
  keepLabelSheet(program);
}

// A sheet taken out or full.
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
bool formatFitsLabels(Program& program, const LabelRequest& request, RunQuestions& questions) {
  if (program.run.boxed) {
    questions.listFormatOnLabels(program);
    return false;
  }
  if (placementOf(program, request.formatNumber).labelMargins[2] == 0) return questions.printTooWideLabel(program);
  return true;
}

// A sheet of another type comes out first, and so does one without a free
// position left (every position marked as used, or a full sheet whose eject
// never reached the printer): the reset goes out before the map is shown.
void startWantedSheet(Program& program, SizedFor sizedFor) {
  LabelSheet& sheet = program.labels.sheet;
  const int wanted = wantedSheetSize(program, sizedFor);
  if (sheet.sheetSize != 0 && (sheet.sheetSize != wanted || lowestFreePosition(sheet) == 0)) {
    PrinterJob job(program, Step::labelPlacerOutput, labelPrinterLanguage);
    sendSheetReset(job.out());
    job.finish();
    forgetSheet(program);
  }
  sheet.sheetSize = wanted;
  keepLabelSheet(program);
}

// The position and the copies of a first copy; false when the user cancelled.
bool askPositionAndCopies(Program& program, RunQuestions& questions) {
  const std::optional<LabelChoice> choice = questions.labelPositionAndCopies(program);
  if (!choice) return false;
  LabelPlacerState& placer = program.labels;
  placer.position = choice->position;
  placer.labelCopies = placer.copiesTotal = choice->copies;
  return true;
}

// A further copy goes to the lowest free position, of a new sheet when the
// last copy filled the one before.
bool takeNextFreePosition(Program& program, SizedFor sizedFor) {
  LabelPlacerState& placer = program.labels;
  if (placer.sheet.sheetSize == 0) placer.sheet.sheetSize = wantedSheetSize(program, sizedFor);
  placer.position = lowestFreePosition(placer.sheet);
  drawLabelSheetMap(program.console, placer.sheet, placer.templateSheet);
  return placer.position != 0;
}

// Every other state: a position and the copies on an Avery sheet.
void placeAveryLabel(Program& program, const LabelRequest& request, RunQuestions& questions) {
  LabelPlacerState& placer = program.labels;
  Console& console = program.console;
  console.setColour(colour::white, colour::blue);
  if (placer.labelCopies <= 0) {  // the first copy
    if (!formatFitsLabels(program, request, questions)) return cancel(placer);
    console.clearScreen();
    startWantedSheet(program, request.sizedFor);
    if (!askPositionAndCopies(program, questions)) return cancel(placer);
  } else if (!takeNextFreePosition(program, request.sizedFor)) {
    return cancel(placer);
  }
  --placer.labelCopies;
  if (placer.labelCopies > 0 && !questions.stopKey(program).empty()) return cancel(placer);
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
  return {formatNumber, format.sizedFor, format.compressed};
}

// Formats 13 and 15 are set in the small pitch on Avery sheets.
bool averyCompression(int formatNumber, const FormatSpec& format) {
  return formatNumber == 13 || formatNumber == 15 || format.compressed;
}

// A template sheet that was not found, or that the port would print raw.
bool sheetRefused(Program& program, RunQuestions& questions) {
  if (!program.labels.sheetProblem.empty()) {
    questions.labelSheetRefused(program, "The Label Sheet Is Not Known", program.labels.sheetProblem);
    return true;
  }
  const std::string portProblem = templateSheetPortProblem(program);
  if (portProblem.empty()) return false;
  questions.labelSheetRefused(program, "Sheet Needs A pdf: Or cups: Port", portProblem);
  return true;
}

bool averyRunPreamble(Program& program, RunQuestions& questions) {
  LabelPlacerState& placer = program.labels;
  if (placer.labelCopies == 0 && sheetRefused(program, questions)) return false;
  if (placer.labelCopies == 0 && !holdLabelSheet(program)) {
    questions.labelSheetInUse(program);
    return false;
  }
  if (placer.labelState == sleeveRequest) placer.labelState = normal;
  LabelRequest request = requestFor(program);
  request.compression = averyCompression(request.formatNumber, currentFormat(program));
  if (placer.labelCopies == 0) {
    placer.savedScreen = program.console.saveRect(1, 1, Console::rows, Console::columns);
    program.run.boxed = currentFormat(program).boxed;
  }
  placeLabel(program, request, questions);
  if (placer.labelCopies == 0) restoreSavedScreen(program);
  if (placer.labelState != cancelled) return true;
  placer.labelState = normal;
  placer.position = 0;
  return false;
}

// The printer's stretch moves each label away from the sheet's top left.
std::vector<LabelRectangle> scaledPositions(std::vector<LabelRectangle> positions, double scale) {
  for (LabelRectangle& label : positions) {
    label.x *= scale;
    label.y *= scale;
  }
  return positions;
}

// A code goes only where the port draws it: a PDF or a CUPS queue.
bool labelCodeWanted(const Program& program) {
  const std::string& code = program.extra.labelCode;
  const bool qr = code.size() == 2 && (code[0] | 0x20) == 'q' && (code[1] | 0x20) == 'r';
  return qr && program.printerChannel.rendersPages(program.settings.printerPort);
}

// The commands before a template label: its position, and the code's fills
// when it has one.
struct TemplateLabelCommands {
  std::string position;
  std::vector<std::string> code;
};

// A 3½-inch format or a compressed one is set in the small pitch, as on a 5196 sheet.
TemplateLabelCommands templateLabelCommands(const Program& program, int position) {
  const LabelTemplate& sheet = *program.labels.templateSheet;
  const std::vector<LabelRectangle> positions =
      scaledPositions(sheetPositions(sheet), portCalibration(program, program.settings.printerPort).scale);
  const std::optional<PclPaper> paper = pclPaperOfSize(sheet.pageWidth, sheet.pageHeight);
  const FormatSpec& format = currentFormat(program);
  const bool smallPitch = program.labels.compression || format.sizedFor == SizedFor::disk3Half;
  const LabelRectangle area = printableArea(sheet, positions[static_cast<std::size_t>(position - 1)]);
  // The lines of a page of the list, and the title and the totals above them.
  const int lines = program.settings.linesPerList[static_cast<std::size_t>(program.settings.formatNumber)] + 2;
  const int paperCode = paper ? paper->code : 2;
  if (!labelCodeWanted(program)) return {templatePositionCommand(area, paperCode, smallPitch, lines, format.listWidth), {}};
  const CodePlace place = codePlace(area);
  const std::string code = diskCodeText(catalogueNumberOfDrive(program), program.screen.listTitle);
  return {templatePositionCommand(place.text, paperCode, smallPitch, lines, format.listWidth),
          qrFillCommands(qrModules(code), place.code)};
}

void sendTemplateLabelPosition(const Program& program, TextColumns& out, int position) {
  const TemplateLabelCommands commands = templateLabelCommands(program, position);
  out.text(commands.position);
  for (std::size_t i = 0; i < commands.code.size(); ++i) {
    if (i > 0) out.lineEnd();
    out.text(commands.code[i]);
  }
}

// States 88 and 99, which ask nothing.
void releaseSheetOfState(Program& program, TextColumns* printer) {
  startPlacer(program);
  releaseSheet(program, printer);
}

}  // namespace

void placeLabel(Program& program, const LabelRequest& request, RunQuestions& questions, TextColumns* printer) {
  startPlacer(program);
  switch (program.labels.labelState) {
    case sheetTakenOut:
    case sheetFull:
      return releaseSheet(program, printer);
    case sleeveRequest:
      if (!printer || !askAndSetUpSleeve(program, *printer, currentFormat(program),
                                         placementOf(program, request.formatNumber).sleeveMargin, questions))
        program.labels.labelState = cancelled;
      return;
    default:
      return placeAveryLabel(program, request, questions);
  }
}

bool placeLabelBeforeRun(Program& program, RunQuestions& questions) {
  const OutputDevice device = program.settings.outputDevice;
  if (device == OutputDevice::averyLaser) return averyRunPreamble(program, questions);
  if (isPrinterDevice(device) && program.labels.sheetPending) {
    // The sheet is the laser printer's, whatever the device of this run.
    PrinterJob job(program, Step::labelPlacerOutput, labelPrinterLanguage);
    program.labels.labelState = sheetFull;
    releaseSheetOfState(program, &job.out());
    job.finish();
  }
  return true;
}

bool setUpSleeve(Program& program, TextColumns& out, RunQuestions& questions) {
  program.labels.labelState = sleeveRequest;
  placeLabel(program, requestFor(program), questions, &out);
  if (program.labels.labelState != cancelled) return true;
  program.labels.labelState = normal;
  return false;
}

void sendLabelPosition(Program& program, TextColumns& out) {
  LabelPlacerState& placer = program.labels;
  if (placer.position == 0) return;
  if (placer.templateSheet)
    sendTemplateLabelPosition(program, out, placer.position);
  else
    out.text(labelPositionCommand(placementOf(program, program.settings.formatNumber), placer.sheet.sheetSize,
                                  placer.position, placer.compression));
  out.lineEnd();
  // Used once the command is out: a printer given up before keeps the position free.
  placer.sheet.usedPositions[static_cast<std::size_t>(placer.position)] = true;
  keepLabelSheet(program);
  placer.sheetPending = true;
  placer.position = 0;
  if (lowestFreePosition(placer.sheet) == 0) placer.labelState = sheetFull;
}

void finishLabelRun(Program& program, TextColumns& out, bool stopped) {
  LabelPlacerState& placer = program.labels;
  switch (program.settings.outputDevice) {
    case OutputDevice::averyLaser:
      if (placer.labelState == sheetFull) releaseSheetOfState(program, &out);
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
  releaseSheetOfState(program, nullptr);
}

}  // namespace catlabel
