#pragma once
// A print run started from the command line: no screen is shown and nobody
// is at the keyboard. The run's questions take their answers from here; a
// question without an answer ends the run of that source with BatchRefusal,
// which says why in one line.
#include <string>

namespace catlabel {

struct BatchRun {
  // The Disk device's listing goes to this host file, or to standard output
  // for "-"; when empty, to the report file's default name, as Enter at the
  // file name prompt gives.
  std::string reportOutput;
  // Avery-Laser: the position of the label (0: the lowest free one, as the
  // position dialog offers) and the copies of it.
  int labelPosition = 0;
  int labelCopies = 1;
  // --long-names: the files' own long names for this run.
  bool longNames = false;
};

struct BatchRefusal {
  std::string reason;
  bool namesSource = false;  // the reason names the source itself, so the line does not repeat it
};

}  // namespace catlabel
