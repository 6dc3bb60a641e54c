#include "batch/batch_run_questions.h"

#include <string_view>

#include "core/default_report_name.h"
#include "core/label_sheet.h"
#include "core/number_format.h"
#include "core/program.h"
#include "output/label_dialogs.h"
#include "output/sleeve_setup.h"

namespace catlabel {

namespace {

constexpr std::string_view standardOutputName = "-";
constexpr std::string_view listFormatText =
    "Avery-Laser needs an AVERY LABEL format; this format is a list (choose one with --format)";
constexpr std::string_view tooWideText = "this format is too wide for AVERY labels";
constexpr std::string_view sheetInUseText = "the label sheet (CATLABEL.AVY) is in use by another run";
constexpr std::string_view screenDeviceText = "the Screen device needs the full screen";

}  // namespace

void BatchRunQuestions::driveNotFound(Program& program) {
  throw BatchRefusal{"drive " + program.run.driveText + " cannot be read", true};
}

// The default name that the prompt offers; the listing may go to a host file
// instead. Such a run neither shows nor opens the default name, and of the
// name only its drive is looked at: the start directory is left unread.
std::string BatchRunQuestions::reportFileName(Program& program) {
  if (!run_.reportOutput.empty()) return std::string(1, static_cast<char>(program.state.startDrive)) + ":";
  return defaultReportFileName(program.state);
}

std::unique_ptr<ReportTarget> BatchRunQuestions::reportTarget(Program& program) {
  if (run_.reportOutput == standardOutputName) return standardOutputReportTarget();
  if (!run_.reportOutput.empty()) return hostFileReportTarget(run_.reportOutput);
  return driveReportTarget(program.disk, program.errors.reportFileName);
}

void BatchRunQuestions::listFormatOnLabels(Program&) { throw BatchRefusal{std::string(listFormatText)}; }

bool BatchRunQuestions::printTooWideLabel(Program&) { throw BatchRefusal{std::string(tooWideText)}; }

void BatchRunQuestions::labelSheetInUse(Program&) { throw BatchRefusal{std::string(sheetInUseText)}; }
void BatchRunQuestions::labelSheetRefused(Program&, std::string_view, const std::string& reason) {
  throw BatchRefusal{reason};
}

// The position given, or the lowest free one as the dialog offers it; a
// position that the dialog would refuse ends the run.
std::optional<LabelChoice> BatchRunQuestions::labelPositionAndCopies(Program& program) {
  const LabelSheet& sheet = program.labels.sheet;
  const int position = run_.labelPosition == 0 ? lowestFreePosition(sheet) : run_.labelPosition;
  if (position > sheet.sheetSize) throw BatchRefusal{std::to_string(position) + std::string(notValidText)};
  if (sheet.usedPositions[static_cast<std::size_t>(position)])
    throw BatchRefusal{std::string(positionWordText) + numberStyle(position) + std::string(usedAlreadyText)};
  return LabelChoice{position, run_.labelCopies};
}

void BatchRunQuestions::sleeveNotSuitable(Program&) { throw BatchRefusal{std::string(sleeveNotSuitableText)}; }

// The options refuse the Screen device before any run; should a listing
// reach the screen all the same, nobody could read it.
RunStop BatchRunQuestions::pauseAnswer(Program&) { throw BatchRefusal{std::string(screenDeviceText)}; }

void BatchRunQuestions::screenListingRead(Program&) { throw BatchRefusal{std::string(screenDeviceText)}; }

}  // namespace catlabel
