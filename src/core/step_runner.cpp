#include "core/step_runner.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace catlabel {

void applyDecision(const ErrorDecision& decision) {
  switch (decision.outcome) {
    case Outcome::abandon:
      throw AbandonRoutine{};
    case Outcome::mainScreen:
      throw BackToMainScreen{};
    case Outcome::continueAtStep:
      throw ContinueAtStep{decision.step};
    case Outcome::retry:
    case Outcome::terminate:
      break;
  }
  throw EndProgram{true};
}

void runStepSequence(Program& program, std::span<const Step> declared, std::initializer_list<StepOperation> operations) {
  const std::vector<StepOperation> steps(operations);
  const bool asDeclared = std::equal(steps.begin(), steps.end(), declared.begin(), declared.end(),
                                     [](const StepOperation& operation, Step step) { return operation.step == step; });
  if (!asDeclared) throw std::logic_error("a step sequence differs from its declaration");
  for (std::size_t index = 0; index < steps.size();) {
    try {
      runAtStep(program, steps[index].step, steps[index].operation);
      ++index;
    } catch (const ContinueAtStep& next) {
      const auto target = std::find(declared.begin(), declared.end(), next.step);
      if (target == declared.end()) throw;
      index = static_cast<std::size_t>(target - declared.begin());
    }
  }
}

}  // namespace catlabel
