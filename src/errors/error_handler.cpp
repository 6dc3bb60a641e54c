#include "errors/error_handler.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/program.h"
#include "errors/default_report_name.h"
#include "errors/error_boxes.h"
#include "errors/printer_wait.h"

namespace catlabel {

namespace {

enum class Action {
  clearCodeText,      // then retry
  printerWait,        // retry, or go on with the next case
  printerErrorBox,    // main screen or retry
  continueAt,         // continue at the case's step
  driveProblemBox,    // then abandon
  writeProtectBox,    // then abandon
  defaultReportName,  // continue at the case's step with the default name
  generalErrorBox,    // then terminate
};

struct HandlerCase {
  std::vector<int> codes;  // empty: any code
  std::vector<int> steps;  // empty: any step
  Action action;
  int continueStep = 0;
};

const std::vector<int> driveProblems = {53, 57, 64, 71};

// The cases in the order they are tested; the first that applies decides.
const HandlerCase handlerCases[] = {
    {{6}, {12000, 12010}, Action::clearCodeText},
    {{68}, {}, Action::printerWait},
    {{25, 27, 68}, {}, Action::printerErrorBox},
    {driveProblems, {1000}, Action::continueAt, 1100},  // a settings file missing or not ready is skipped
    {driveProblems, {1200}, Action::continueAt, 1250},
    {driveProblems, {1300}, Action::continueAt, 1320},
    {driveProblems, {1400}, Action::continueAt, 1420},
    {driveProblems, {2000}, Action::continueAt, 2100},  // the title file is reported missing
    {driveProblems, {4300, 3010, 3100, 3020}, Action::driveProblemBox},
    {{70}, {4600, 3100, 3010, 3020}, Action::writeProtectBox},
    {{61}, {3020}, Action::continueAt, 3030},  // a full disk ends the settings save silently
    // A title or a report that cannot be written or read whole is a problem
    // with that drive: the routine ends and the program goes on, instead of
    // ending in the general error box with the settings unsaved.
    {{61, 57}, {3100, 4600}, Action::driveProblemBox},
    {{70}, {2000}, Action::continueAt, 2100},
    {{76, 64}, {4600}, Action::defaultReportName, 4600},
    {{71}, {4600}, Action::defaultReportName, 4600},  // a typed drive that is not there
    {{76, 71}, {1700}, Action::continueAt, 1800},  // the end goes on without changing back
    {{62}, {1010, 1020}, Action::continueAt, 1040},  // a settings file that ends early
    {{62}, {1220}, Action::continueAt, 1250},
    {{62}, {1300}, Action::continueAt, 1320},
    {{62}, {1400}, Action::continueAt, 1420},
    {{}, {}, Action::generalErrorBox},
};

bool matches(const std::vector<int>& values, int value) {
  return values.empty() || std::find(values.begin(), values.end(), value) != values.end();
}

ErrorDecision retry() { return {Outcome::retry}; }
ErrorDecision abandon() { return {Outcome::abandon}; }

std::string writeProtectedDrive(const Program& program, int step) {
  const std::string& reportName = program.errors.reportFileName;
  if (step == 4600 && reportName.size() >= 2 && reportName[1] == ':') return reportName.substr(0, 2);
  if (step == 3020) return program.state.homeDir.substr(0, 2);
  return program.settings.driveSpec;
}

// The default name failing the same way would retry for ever: the second
// failure is reported as a drive problem instead.
ErrorDecision useDefaultReportName(Program& program, int step) {
  const std::string defaultName = defaultReportFileName(program.state);
  if (program.errors.reportFileName == defaultName) {
    showDriveProblemBox(program);
    return abandon();
  }
  program.errors.reportFileName = defaultName;
  return {Outcome::continueAtStep, step};
}

std::optional<ErrorDecision> act(Program& program, const HandlerCase& handlerCase, int code, int step) {
  switch (handlerCase.action) {
    case Action::clearCodeText:
      if (program.errors.codeTextBeingConverted) program.errors.codeTextBeingConverted->clear();
      return retry();
    case Action::printerWait:
      if (printerWaitRetries(program)) return retry();
      return std::nullopt;
    case Action::printerErrorBox:
      if (showPrinterErrorBox(program, code)) return ErrorDecision{Outcome::mainScreen};
      program.console.locate({}, {}, false);
      return retry();
    case Action::continueAt:
      return ErrorDecision{Outcome::continueAtStep, handlerCase.continueStep};
    case Action::driveProblemBox:
      showDriveProblemBox(program);
      return abandon();
    case Action::writeProtectBox:
      showWriteProtectBox(program, writeProtectedDrive(program, step));
      return abandon();
    case Action::defaultReportName:
      return useDefaultReportName(program, handlerCase.continueStep);
    case Action::generalErrorBox:
      showGeneralErrorBox(program, code, step);
      return ErrorDecision{Outcome::terminate};
  }
  return ErrorDecision{Outcome::terminate};
}

}  // namespace

ErrorDecision handleError(Program& program, int code, int step) {
  for (const HandlerCase& handlerCase : handlerCases) {
    if (!matches(handlerCase.codes, code) || !matches(handlerCase.steps, step)) continue;
    if (std::optional<ErrorDecision> decision = act(program, handlerCase, code, step)) return *decision;
  }
  return ErrorDecision{Outcome::terminate};
}

int applyDecision(const ErrorDecision& decision) {
  switch (decision.outcome) {
    case Outcome::abandon:
      throw AbandonRoutine{};
    case Outcome::mainScreen:
      throw BackToMainScreen{};
    case Outcome::terminate:
      throw EndProgram{true};
    case Outcome::continueAtStep:
    case Outcome::retry:
      break;
  }
  return decision.step;
}

}  // namespace catlabel
