#pragma once
// The options of a print run from the command line (catlabel --print): the
// settings they change for this run only, never saved, and the answers of
// the run's questions.
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/run_option.h"
#include "core/output_device.h"
#include "app/command_line.h"
#include "core/sort_order.h"

namespace catlabel {

struct Program;

struct BatchOptions {
  std::optional<OutputDevice> device;
  std::optional<int> formatNumber;
  std::optional<SortKey> sortKey;
  std::optional<SortDirection> sortDirection;
  std::optional<std::string> fileSpec;  // code page 437, as the Filespec field holds it
  std::optional<bool> listArchives;
  std::optional<std::string> title;     // code page 437
  std::optional<std::string> sheet;     // the label sheet, as --list-sheets names it
  bool positionGiven = false;
  bool copiesGiven = false;
  BatchRun run;
};

struct ParsedBatchOptions {
  std::optional<BatchOptions> options;  // empty when a value is wrong
  std::string error;                    // then: which, and why, in one line
};

// Each value checked as the field or dialog it stands for would check it.
// A later option overrides an earlier one of the same setting.
ParsedBatchOptions parseBatchOptions(const std::vector<RunOption>& given);

// The settings of the program changed for this run.
void applyBatchOptions(const BatchOptions& options, Program& program);

// An option that does not go with the device that the run prints on (given,
// or saved), or a device that a run without the screen cannot print on; in
// one line, empty when there is none.
std::string deviceMismatch(const BatchOptions& options, const Program& program);

// Chooses the label sheet of --sheet (else that of catlabel.conf) and says
// why it cannot be used for this run's labels, in one line; empty when it can.
std::string chooseBatchSheet(const BatchOptions& options, Program& program);

}  // namespace catlabel
