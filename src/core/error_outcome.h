#pragma once
// What the error handler can decide after a failure, and the unwinding that
// its decisions cause. The handler itself sits above this layer; the program
// holds it as a function installed at start-up.
#include <functional>

#include "core/steps.h"

namespace catlabel {

struct Program;

enum class Outcome { retry, continueAtStep, abandon, mainScreen, terminate };

struct ErrorDecision {
  Outcome outcome = Outcome::terminate;
  Step step = Step::startUp;  // for continueAtStep
  bool operator==(const ErrorDecision&) const = default;
};

// The routine that was running ends and its caller goes on.
struct AbandonRoutine {};
// The operation is given up; the command loop draws the main screen afresh.
struct BackToMainScreen {};
// The program ends: the quit command, or after the general error box (then
// afterError, so that the process reports the failure).
struct EndProgram {
  bool afterError = false;
};
// A continue decision on its way to the sequence that holds its step.
struct ContinueAtStep {
  Step step = Step::startUp;
};

// Decides from the error code and the step, and shows whatever box the case
// calls for (or, in a run from the command line, writes its line).
using ErrorHandler = std::function<ErrorDecision(Program& program, int code, Step step)>;

}  // namespace catlabel
