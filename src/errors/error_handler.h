#pragma once
// The one error handler: from an error code and the step of the running
// operation, a fixed table decides what happens next. The program installs
// it at start-up (Program::handleError); operations reach it through
// runAtStep and runStepSequence.
#include <span>

#include "core/error_outcome.h"
#include "core/steps.h"

namespace catlabel {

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
