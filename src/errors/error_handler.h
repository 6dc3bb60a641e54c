#pragma once
// The one error handler: from an error code and the step of the running
// operation, a fixed table decides what happens next. The program installs
// it at start-up (Program::handleError); operations reach it through
// runAtStep and runStepSequence.
#include <span>
#include <string_view>

#include "core/error_outcome.h"
#include "core/steps.h"

namespace catlabel {

// How the cases of the table reach the user: on the full screen as boxes
// that wait for a key; in a run from the command line as one line each. The
// table decides; the reporter only shows, and answers what the user would.
class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Code 68 while the printer is waited for: true to try the output again.
  virtual bool printerWaitRetries(Program& program) = 0;
  // Codes 25, 27 and 68: true when the printer is given up.
  virtual bool printerGivenUp(Program& program, int code, Step step) = 0;
  virtual void driveProblem(Program& program, std::string_view drive, int code, Step step) = 0;
  virtual void writeProtected(Program& program, std::string_view drive, int code, Step step) = 0;
  // A full disk under a title or a report: true when the write is given up.
  virtual bool diskFullGivenUp(Program& program, std::string_view drive, int code, Step step) = 0;
  // A report file name that cannot be opened may be replaced by the default
  // name; false when the name given must be the one.
  virtual bool takesDefaultReportName() { return true; }
  // The error ends the program.
  virtual void generalError(Program& program, int code, Step step) = 0;
};

// Decides by the table, and lets the reporter show the case.
ErrorDecision decideError(Program& program, int code, Step step, ErrorReporter& reporter);

// Decides, and shows whatever box the case calls for.
ErrorDecision handleError(Program& program, int code, Step step);

// The continue decisions of the table, for the check that each target lies in
// the sequence of the steps that jump to it.
struct ContinueRow {
  Step from;
  Step to;
};
std::span<const ContinueRow> continueRows();

}  // namespace catlabel
