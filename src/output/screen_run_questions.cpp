#include "output/screen_run_questions.h"

#include <string_view>

#include "core/program.h"
#include "output/label_dialogs.h"
#include "output/print_run.h"
#include "output/report_file.h"
#include "output/screen_listing.h"
#include "output/sleeve_setup.h"
#include "platform/volume/short_names.h"
#include "screen/edit_field.h"
#include "screen/message_box.h"
#include "screen/placed_text.h"
#include "screen/prompt_regions.h"

namespace catlabel {

namespace {

constexpr std::string_view listFormatText1 = "The Output Device selected is AVERY-Laser.  You must";
constexpr std::string_view listFormatText2 = "select an AVERY LABEL format when printing on AVERY";
constexpr std::string_view listFormatText3 = "labels, or change the Output Device (Parameter #5).";
constexpr std::string_view continueKeyText = "Press any key to continue...";
constexpr std::string_view tooWideText = "This size is too wide for AVERY labels";
constexpr std::string_view printAnywayText = "Do you still want to print it  [N]?";
constexpr std::string_view sheetInUseText = "Label Sheet In Use By Another Run";
constexpr int pausePromptRow = 25;
constexpr int pausePromptColumn = 10;
constexpr int pausePromptBlankWidth = 60;
constexpr std::string_view nonstopKey = "N";

// A key as the pause prompt reads it: a letter in capitals, an extended key
// as NUL and its scan code.
std::string keyText(int code) {
  if (code < 0) return std::string{'\0', static_cast<char>(-code)};
  return upperAscii(std::string(1, static_cast<char>(code)));
}

}  // namespace

void ScreenRunQuestions::driveNotFound(Program& program) {
  Console& console = program.console;
  console.playSound(soundEffect::driveProblem);
  console.printText(std::string(driveWordText) + program.run.driveText + std::string(driveNotFoundText), true);
  console.printText(restartText);
  console.waitKey();
}

std::string ScreenRunQuestions::reportFileName(Program& program) { return askReportFileName(program); }

std::unique_ptr<ReportTarget> ScreenRunQuestions::reportTarget(Program& program) {
  if (program.errors.reportFileOnHost) return hostFileReportTarget(program.errors.reportFileName);
  return driveReportTarget(program.disk, program.errors.reportFileName);
}

void ScreenRunQuestions::listFormatOnLabels(Program& program) {
  Console& console = program.console;
  console.clearScreen();
  printAt(console, 10, 15, listFormatText1);
  printAt(console, 11, 15, listFormatText2);
  printAt(console, 12, 15, listFormatText3);
  printAt(console, 14, 15, continueKeyText);
  console.waitKey();
}

void ScreenRunQuestions::labelSheetInUse(Program& program) {
  Console& console = program.console;
  console.setColour(colour::white, colour::red);
  drawBox(console, messageRegion::writeProtect);
  printAt(console, 20, 24, sheetInUseText);
  printAt(console, 21, 24, pressAnyKeyText);
  console.playSound(soundEffect::message);
  console.waitKey();
}

void ScreenRunQuestions::labelSheetRefused(Program& program, std::string_view screenText, const std::string&) {
  Console& console = program.console;
  console.setColour(colour::white, colour::red);
  drawBox(console, messageRegion::writeProtect);
  printAt(console, 20, 24, screenText);
  printAt(console, 21, 24, pressAnyKeyText);
  console.playSound(soundEffect::message);
  console.waitKey();
}

bool ScreenRunQuestions::printTooWideLabel(Program& program) {
  Console& console = program.console;
  printAt(console, 19, 22, tooWideText);
  printAt(console, 20, 22, printAnywayText);
  const int key = console.waitKey();
  return key == 'Y' || key == 'y';
}

std::optional<LabelChoice> ScreenRunQuestions::labelPositionAndCopies(Program& program) {
  Console& console = program.console;
  const std::optional<int> position = askLabelPosition(program);
  if (!position) return std::nullopt;
  const std::optional<int> copies = askLabelCopies(console);
  if (!copies) return std::nullopt;
  printAt(console, 14, 4, printingLabelText);
  if (*copies > 1) printAt(console, 16, 4, pressKeyToStopText);
  return LabelChoice{*position, *copies};
}

// Only Enter ends the field: the refusal is read, not answered.
void ScreenRunQuestions::sleeveNotSuitable(Program& program) {
  Console& console = program.console;
  printAt(console, 18, 18, sleeveNotSuitableText);
  printAt(console, 19, 18, sleeveQuitText);
  std::string answer;
  editField(console, answer);
}

bool ScreenRunQuestions::sleeveInserted(Program& program) {
  Console& console = program.console;
  printAt(console, 17, 11, sleeveInsertText);
  printAt(console, 18, 11, sleeveEdgeText);
  printAt(console, 19, 11, sleeveContinueText);
  FieldOptions options;
  options.escapeEnds = true;
  std::string answer;
  editField(console, answer, options);
  return answer != keys::escape && answer != "Q" && answer != "q";
}

Key ScreenRunQuestions::stopKey(Program& program) { return program.console.pollKey(); }

// The prompt is blanked again, and the cursor goes back to its row.
RunStop ScreenRunQuestions::pauseAnswer(Program& program) {
  Console& console = program.console;
  const int row = console.cursorRow();
  console.setColour(colour::yellow);
  console.locate(pausePromptRow, pausePromptColumn);
  console.printText(pausePromptText);
  console.setColour(colour::grey);
  const std::string answer = keyText(answerAfterScrolling(program));
  console.locate(pausePromptRow, pausePromptColumn);
  console.printText(std::string(pausePromptBlankWidth, ' '));
  console.locate(row, 1);
  if (stopsScreenListing(answer)) return RunStop::stopped;
  return answer == nonstopKey ? RunStop::nonstop : RunStop::running;
}

void ScreenRunQuestions::screenListingRead(Program& program) {
  program.console.printText(continueText);
  answerAfterScrolling(program);
  scrollBack_.clear();
}

void ScreenRunQuestions::screenListingLine(Program& program, int row) { scrollBack_.keep(program.console, row); }

int ScreenRunQuestions::answerAfterScrolling(Program& program) {
  Console& console = program.console;
  const int key = console.waitKey();
  if (!ScrollBack::opensView(key)) return key;
  const SavedRect screen = console.saveRect(1, 1, Console::rows, Console::columns);
  const int answer = scrollBack_.view(console, key);
  console.restoreRect(screen);
  return answer;
}

}  // namespace catlabel
