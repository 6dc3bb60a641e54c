#pragma once
// Running operations under their step numbers: the one way a failure reaches
// the error handler and its decision takes effect.
#include <functional>
#include <initializer_list>
#include <span>

#include "core/error_outcome.h"
#include "core/program.h"
#include "platform/io/io_error.h"

namespace catlabel {

// Throws what a decision other than Retry means: ContinueAtStep, or one of
// the unwinding outcomes.
[[noreturn]] void applyDecision(const ErrorDecision& decision);

// Runs an operation at a step. Retry repeats the whole operation; every other
// decision is thrown (a continue decision as ContinueAtStep, for the
// sequence that holds the step).
template <typename Operation>
void runAtStep(Program& program, Step step, Operation&& operation) {
  for (;;) {
    try {
      operation();
      return;
    } catch (const IoError& error) {
      program.errors.failureDetail = error.detail();
      program.errors.failureCause = error.cause();
      const ErrorDecision decision = program.handleError(program, error.code(), step);
      if (decision.outcome != Outcome::retry) applyDecision(decision);
    }
  }
}

struct StepOperation {
  Step step;
  std::function<void()> operation;
};

// A routine written as its declared sequence of steps, each operation at its
// own step: a continue decision for one of these steps, whether it comes from
// the step itself or from something it called, goes on at that step; one for
// another step is left to the routine around this one.
void runStepSequence(Program& program, std::span<const Step> declared, std::initializer_list<StepOperation> operations);

}  // namespace catlabel
