#pragma once
// A print run's record in the catalogue: opened before the run when the
// front end asks for recording, fed by the walk, and committed only when
// the run reached its end. A catalogue that fails never stops the listing:
// what went wrong waits in the program's catalogue problem for the front end.
#include <memory>

#include "store/catalogue_store.h"

namespace catlabel {

struct Program;

// The number under which the catalogue holds the disk of the run's drive,
// for the code on its label; nothing for a disk not yet recorded, or when
// the run records nothing.
std::optional<long> catalogueNumberOfDrive(const Program& program);

class RunRecording {
 public:
  explicit RunRecording(Program& program);
  ~RunRecording();
  RunRecording(const RunRecording&) = delete;
  RunRecording& operator=(const RunRecording&) = delete;

  // The run reached its end: the disk it walked replaces its earlier record.
  void finish();

 private:
  Program& program_;
  std::unique_ptr<DiskRecording> recording_;
};

// Which disk the run walks, from its drive.
VolumeIdentity walkedDiskIdentity(Program& program);

// The facts of the disk the run walked, from the run's values and its drive.
DiskFacts walkedDiskFacts(Program& program);

}  // namespace catlabel
