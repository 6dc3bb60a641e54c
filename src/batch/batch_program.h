#pragma once
// The program without the screen (catlabel --print): start-up with the saved
// settings, the options over them, then a print run of each SOURCE in turn
// through the same print run as the P command. Nothing is saved.
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "batch/source_outcome.h"
#include "core/catalogue_recording.h"

namespace catlabel {

class Console;
class DiskServices;
class PrinterPort;
struct Program;

// A caller that follows the run of each source (collection_run.h), by its
// place in the sources given.
class SourceWatch {
 public:
  virtual ~SourceWatch() = default;
  // Before the source's run, which may be sent elsewhere (its listing).
  virtual void starting(std::size_t index, BatchRun& run) = 0;
  // With the source's disk on the drive: true passes over it.
  virtual bool passOver(Program& program) = 0;
  // With the disk still on the drive; onDrive false when the source could
  // not be put on one.
  virtual void ended(std::size_t index, Program& program, SourceStatus status, bool onDrive) = 0;
};

struct BatchServices {
  Console& console;  // never shown
  DiskServices& disk;
  PrinterPort& printer;
  std::ostream& errors;  // one line per failure; progress too when showProgress
  bool showProgress = false;
  // Whether each printed source is recorded in the catalogue, and where.
  CatalogueRecording catalogue = {};
  SourceWatch* watch = nullptr;
};

// The exit status: 0 when every source printed, 1 when one or more failed
// (the others are still printed), 2 when the options do not go with the
// device.
int runBatchProgram(const BatchServices& services, const BatchOptions& options,
                    const std::vector<std::string>& sources);

}  // namespace catlabel
