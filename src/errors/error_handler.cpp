#include "errors/error_handler.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/program.h"
#include "core/default_report_name.h"
#include "errors/error_boxes.h"
#include "errors/printer_wait.h"
#include "platform/io/io_error.h"

namespace catlabel {

namespace {

enum class Action {
  clearCodeText,      // then retry
  printerWait,        // retry, or go on with the next case
  printerErrorBox,    // main screen or retry
  continueAt,         // continue at the case's step
  driveProblemBox,    // then abandon
  writeProtectBox,    // then abandon
  diskFullBox,        // retry, or abandon
  damagedSettings,    // continue at the case's step, keeping the file aside
  unreadableSettings, // continue at the case's step with the defaults, never saving over the file
  defaultReportName,  // continue at the case's step with the default name
  generalErrorBox,    // then terminate
};

struct HandlerCase {
  std::vector<int> codes;   // empty: any code
  std::vector<Step> steps;  // empty: any step
  Action action;
  Step continueStep = Step::startUp;
};

const std::vector<int> driveProblems = {errorCode::fileNotFound, errorCode::deviceIoError, errorCode::badFileName,
                                        errorCode::diskNotReady};

// The cases in the order they are tested; the first that applies decides.
const HandlerCase handlerCases[] = {
    {{errorCode::overflow}, {Step::convertCode, Step::convertLastCode}, Action::clearCodeText},
    {{errorCode::deviceUnavailable}, {}, Action::printerWait},
    {{errorCode::deviceFault, errorCode::outOfPaper, errorCode::deviceUnavailable}, {}, Action::printerErrorBox},
    // A settings file missing or not ready is skipped.
    {driveProblems, {Step::openSettingsFile}, Action::continueAt, Step::repairSettings},
    {driveProblems, {Step::openLaserCommandFile}, Action::continueAt, Step::closeLaserCommandFile},
    {driveProblems, {Step::readPageMarginFile}, Action::continueAt, Step::closePageMarginFile},
    {driveProblems, {Step::readTitleEmphasisFile}, Action::continueAt, Step::finishLoading},
    // The title file is reported missing.
    {driveProblems, {Step::readTitleFile}, Action::continueAt, Step::titleFileMissing},
    {driveProblems,
     {Step::runRootDirectory, Step::createSettingsFile, Step::writeTitleFile, Step::writeSettingsLines},
     Action::driveProblemBox},
    {{errorCode::permissionDenied},
     {Step::runReportFile, Step::writeTitleFile, Step::createSettingsFile, Step::writeSettingsLines},
     Action::writeProtectBox},
    // A full disk ends the settings save silently.
    {{errorCode::diskFull}, {Step::writeSettingsLines}, Action::continueAt, Step::closeSavedSettings},
    // A title or a report on a full disk waits for room and goes on where
    // its write stopped, or ends; one that cannot be written or read whole
    // is a problem with that drive. Either way the program goes on.
    {{errorCode::diskFull}, {Step::writeTitleFile, Step::runReportFile}, Action::diskFullBox},
    {{errorCode::deviceIoError}, {Step::writeTitleFile, Step::runReportFile}, Action::driveProblemBox},
    {{errorCode::permissionDenied}, {Step::readTitleFile}, Action::continueAt, Step::titleFileMissing},
    {{errorCode::pathNotFound, errorCode::badFileName}, {Step::runReportFile}, Action::defaultReportName,
     Step::runReportFile},
    // A typed drive that is not there.
    {{errorCode::diskNotReady}, {Step::runReportFile}, Action::defaultReportName, Step::runReportFile},
    // The end goes on without changing back.
    {{errorCode::pathNotFound, errorCode::diskNotReady}, {Step::quitChangingBack}, Action::continueAt,
     Step::quitEnding},
    // A settings file that ends early.
    {{errorCode::inputPastEnd}, {Step::readParametersAndCodes, Step::readFormatsOptionsAndDrive},
     Action::continueAt, Step::closeSettingsFile},
    // A damaged CATLABEL.PRM ends where the damage is, as a short one does,
    // so that it never stops the program from starting.
    {{errorCode::overflow, errorCode::typeMismatch}, {Step::readParametersAndCodes, Step::readFormatsOptionsAndDrive},
     Action::damagedSettings, Step::closeSettingsFile},
    // The files kept by hand end early or where a number overflows its field.
    {{errorCode::inputPastEnd, errorCode::overflow}, {Step::readLaserCommandFile}, Action::continueAt,
     Step::closeLaserCommandFile},
    {{errorCode::inputPastEnd, errorCode::overflow}, {Step::readPageMarginFile}, Action::continueAt,
     Step::closePageMarginFile},
    {{errorCode::inputPastEnd, errorCode::overflow}, {Step::readTitleEmphasisFile}, Action::continueAt,
     Step::finishLoading},
    // A CATLABEL.PRM that may not be read must not keep the program from
    // starting; it is named once the main screen is up.
    {{errorCode::permissionDenied}, {Step::openSettingsFile}, Action::unreadableSettings, Step::repairSettings},
    {{}, {}, Action::generalErrorBox},
};

template <typename Value>
bool matches(const std::vector<Value>& values, Value value) {
  return values.empty() || std::find(values.begin(), values.end(), value) != values.end();
}

ErrorDecision retry() { return {Outcome::retry}; }
ErrorDecision abandon() { return {Outcome::abandon}; }

// The drive of the file that the step works on: the report file's own, the
// settings directory's, otherwise the Disk Drive's.
std::string failedDrive(const Program& program, Step step) {
  const std::string& reportName = program.errors.reportFileName;
  if (step == Step::runReportFile && program.errors.reportFileOnHost) return reportName;
  if (step == Step::runReportFile && reportName.size() >= 2 && reportName[1] == ':') return reportName.substr(0, 2);
  if (step == Step::createSettingsFile || step == Step::writeSettingsLines) return program.state.homeDir.substr(0, 2);
  return program.settings.driveSpec;
}

// The default name failing the same way would retry for ever: the second
// failure is reported as a drive problem instead.
ErrorDecision useDefaultReportName(Program& program, int code, Step step, ErrorReporter& reporter) {
  const std::string defaultName = defaultReportFileName(program.state);
  if (program.errors.reportFileName == defaultName || program.errors.reportFileOnHost ||
      !reporter.takesDefaultReportName()) {
    reporter.driveProblem(program, failedDrive(program, step), code, step);
    return abandon();
  }
  program.errors.reportFileName = defaultName;
  return {Outcome::continueAtStep, step};
}

// "NAME: Permission denied" says why in its last part.
std::string failureReason(const std::string& detail) {
  const std::size_t colon = detail.rfind(": ");
  return colon == std::string::npos ? detail : detail.substr(colon + 2);
}

std::optional<ErrorDecision> act(Program& program, const HandlerCase& handlerCase, int code, Step step,
                                 ErrorReporter& reporter) {
  switch (handlerCase.action) {
    case Action::clearCodeText:
      if (program.errors.codeTextBeingConverted) program.errors.codeTextBeingConverted->clear();
      return retry();
    case Action::printerWait:
      if (reporter.printerWaitRetries(program)) return retry();
      return std::nullopt;
    case Action::printerErrorBox:
      if (reporter.printerGivenUp(program, code, step)) return ErrorDecision{Outcome::mainScreen};
      return retry();
    case Action::continueAt:
      return ErrorDecision{Outcome::continueAtStep, handlerCase.continueStep};
    case Action::driveProblemBox:
      reporter.driveProblem(program, failedDrive(program, step), code, step);
      return abandon();
    case Action::writeProtectBox:
      reporter.writeProtected(program, failedDrive(program, step), code, step);
      return abandon();
    case Action::diskFullBox:
      return reporter.diskFullGivenUp(program, failedDrive(program, step), code, step) ? abandon() : retry();
    case Action::damagedSettings:
      program.errors.settingsFileDamaged = true;
      return ErrorDecision{Outcome::continueAtStep, handlerCase.continueStep};
    case Action::unreadableSettings:
      program.errors.settingsFileUnreadable = failureReason(program.errors.failureDetail);
      return ErrorDecision{Outcome::continueAtStep, handlerCase.continueStep};
    case Action::defaultReportName:
      return useDefaultReportName(program, code, handlerCase.continueStep, reporter);
    case Action::generalErrorBox:
      reporter.generalError(program, code, step);
      return ErrorDecision{Outcome::terminate};
  }
  return ErrorDecision{Outcome::terminate};
}

// The boxes of the full screen.
class ScreenBoxes : public ErrorReporter {
  // A report file typed as a host path: its boxes name the path.
  static bool onHostPath(const Program& program, Step step) {
    return step == Step::runReportFile && program.errors.reportFileOnHost;
  }

 public:
  bool printerWaitRetries(Program& program) override { return catlabel::printerWaitRetries(program); }
  bool printerGivenUp(Program& program, int code, Step) override {
    if (showPrinterErrorBox(program, code)) return true;
    program.console.locate({}, {}, false);
    return false;
  }
  void driveProblem(Program& program, std::string_view drive, int, Step step) override {
    if (onHostPath(program, step))
      showReportFileProblemBox(program, drive);
    else
      showDriveProblemBox(program, drive);
  }
  void writeProtected(Program& program, std::string_view drive, int, Step step) override {
    if (onHostPath(program, step))
      showReportFileWriteProtectBox(program, drive);
    else
      showWriteProtectBox(program, drive);
  }
  bool diskFullGivenUp(Program& program, std::string_view drive, int, Step step) override {
    return onHostPath(program, step) ? showReportFileFullBox(program, drive) : showDiskFullBox(program, drive);
  }
  void generalError(Program& program, int code, Step step) override {
    showGeneralErrorBox(program, code, stepNumber(step));
  }
};

}  // namespace

ErrorDecision decideError(Program& program, int code, Step step, ErrorReporter& reporter) {
  // Whatever the case shows, the output so far is out before it.
  program.console.pendingOutput().flush();
  for (const HandlerCase& handlerCase : handlerCases) {
    if (!matches(handlerCase.codes, code) || !matches(handlerCase.steps, step)) continue;
    if (std::optional<ErrorDecision> decision = act(program, handlerCase, code, step, reporter)) return *decision;
  }
  return ErrorDecision{Outcome::terminate};
}

ErrorDecision handleError(Program& program, int code, Step step) {
  ScreenBoxes boxes;
  return decideError(program, code, step, boxes);
}

std::span<const ContinueRow> continueRows() {
  static const std::vector<ContinueRow> rows = [] {
    std::vector<ContinueRow> found;
    for (const HandlerCase& handlerCase : handlerCases) {
      if (handlerCase.action != Action::continueAt && handlerCase.action != Action::defaultReportName &&
          handlerCase.action != Action::damagedSettings && handlerCase.action != Action::unreadableSettings)
        continue;
      for (Step from : handlerCase.steps) found.push_back({from, handlerCase.continueStep});
    }
    return found;
  }();
  return rows;
}

}  // namespace catlabel
