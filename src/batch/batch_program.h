#pragma once
// The program without the screen (catlabel --print): start-up with the saved
// settings, the options over them, then a print run of each SOURCE in turn
// through the same print run as the P command. Nothing is saved.
#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "core/catalogue_recording.h"

namespace catlabel {

class Console;
class DiskServices;
class PrinterPort;

struct BatchServices {
  Console& console;  // never shown
  DiskServices& disk;
  PrinterPort& printer;
  std::ostream& errors;  // one line per failure; progress too when showProgress
  bool showProgress = false;
  // Whether each printed source is recorded in the catalogue, and where.
  CatalogueRecording catalogue = {};
};

// The exit status: 0 when every source printed, 1 when one or more failed
// (the others are still printed), 2 when the options do not go with the
// device.
int runBatchProgram(const BatchServices& services, const BatchOptions& options,
                    const std::vector<std::string>& sources);

}  // namespace catlabel
