#include "output/run_recording.h"

#include "core/catalogue_choice.h"
#include "core/program.h"
#include "platform/io/cp437.h"
#include "platform/volume/drive_path.h"
#include "store/catalogue_opening.h"
#include "store/store_error.h"

namespace catlabel {

RunRecording::RunRecording(Program& program) : program_(program) {
  CatalogueRecording& catalogue = program_.catalogue;
  if (!recordsCatalogue(program_)) return;
  try {
    store_ = openCatalogue(catalogueDatabasePath(program_));
    recording_ = store_->recordDisk();
    catalogue.recorder = recording_.get();
  } catch (const StoreError& error) {
    catalogue.problem = error.what();
  }
}

RunRecording::~RunRecording() { program_.catalogue.recorder = nullptr; }

void RunRecording::finish() {
  program_.catalogue.recorder = nullptr;
  if (!recording_ || !recording_->walked()) return;
  try {
    program_.catalogue.recordedDisk = recording_->commit(walkedDiskFacts(program_));
  } catch (const StoreError& error) {
    program_.catalogue.problem = error.what();
  }
  recording_.reset();
}

DiskFacts walkedDiskFacts(Program& program) {
  const RunValues& run = program.run;
  DiskFacts facts;
  facts.identity = program.disk.volumeIdentity(run.driveText);
  if (facts.identity.source.empty()) facts.identity.source = run.driveText;
  facts.title = cp437ToUtf8(trimTrailingBlanks(program.screen.listTitle));
  facts.label = cp437ToUtf8(trimTrailingBlanks(program.disk.volumeLabel(run.driveText)));
  facts.source = facts.identity.source;
  facts.totalBytes = run.totalBytes;
  facts.freeBytes = run.freeBytes;
  facts.fileCount = run.totalFiles;
  return facts;
}

}  // namespace catlabel
