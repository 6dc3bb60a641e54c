#pragma once
// A routine written as numbered steps, so that the error handler's "continue
// at step n" jumps to the step of that number. Each step runs under its own
// number; Retry repeats it, Abandon and the other unwinding outcomes leave.
#include <functional>
#include <vector>

#include "errors/error_handler.h"

namespace catlabel {

struct Step {
  int number;
  std::function<void()> operation;
};

// Runs the steps in order from the one numbered first; a continue-at decision
// goes on at the step of that number (or ends the sequence when it is not one
// of them).
inline void runStepSequence(Program& program, const std::vector<Step>& steps, int first) {
  auto indexOf = [&](int number) {
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i].number == number) return i;
    return steps.size();
  };
  for (std::size_t i = indexOf(first); i < steps.size();) {
    const std::optional<int> jump = runAtStep(program, steps[i].number, steps[i].operation);
    i = jump ? indexOf(*jump) : i + 1;
  }
}

}  // namespace catlabel
