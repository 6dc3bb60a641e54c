#pragma once
// The one error handler: from an error code and the step number of the
// running operation, a fixed table decides what happens next.
#include <optional>
#include <utility>

#include "platform/io_error.h"

namespace catlabel {

struct Program;

enum class Outcome { retry, continueAtStep, abandon, mainScreen, terminate };

struct ErrorDecision {
  Outcome outcome = Outcome::terminate;
  int step = 0;  // for continueAtStep
  bool operator==(const ErrorDecision&) const = default;
};

// Unwinding outcomes. The routine that was running ends and its caller goes on.
struct AbandonRoutine {};
// The operation is given up; the command loop draws the main screen afresh.
struct BackToMainScreen {};
// The program ends: the quit command, or after the general error box (then
// afterError, so that the process reports the failure).
struct EndProgram {
  bool afterError = false;
};

// Decides, and shows whatever box the case calls for.
ErrorDecision handleError(Program& program, int code, int step);

// Throws what an unwinding decision means; returns the step to continue at.
int applyDecision(const ErrorDecision& decision);

// Runs an operation at a step. Retry repeats it; a continue-at-step decision is
// returned as that step; Abandon, Main screen and Terminate unwind.
template <typename Operation>
std::optional<int> runAtStep(Program& program, int step, Operation&& operation) {
  for (;;) {
    try {
      operation();
      return std::nullopt;
    } catch (const IoError& error) {
      const ErrorDecision decision = handleError(program, error.code(), step);
      if (decision.outcome == Outcome::retry) continue;
      return applyDecision(decision);
    }
  }
}

}  // namespace catlabel
