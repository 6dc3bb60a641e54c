#include "output/run_recording.h"

#include "core/catalogue_choice.h"
#include "core/program.h"
#include "platform/io/cp437.h"
#include "platform/volume/drive_path.h"
#include "platform/io/io_error.h"
#include "store/catalogue_opening.h"
#include "store/catalogue_search.h"
#include "store/sqlite_store.h"
#include "store/store_error.h"

namespace catlabel {

std::optional<long> catalogueNumberOfDrive(const Program& program) {
  if (!recordsCatalogue(program)) return std::nullopt;
  try {
    const std::unique_ptr<CatalogueStore> store = openCatalogue(catalogueDatabasePath(program));
    if (const auto number = recordedDiskNumber(*store, program.disk.volumeIdentity(program.settings.driveSpec)))
      return *number;
  } catch (const StoreError&) {
  } catch (const IoError&) {
  }
  return std::nullopt;
}

RunRecording::RunRecording(Program& program) : program_(program) {
  CatalogueRecording& catalogue = program_.catalogue;
  if (!recordsCatalogue(program_)) return;
  try {
    recording_ = recordIntoCatalogue(catalogueDatabasePath(program_));
    recording_->expectDisk([this] { return walkedDiskIdentity(program_); });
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

VolumeIdentity walkedDiskIdentity(Program& program) {
  VolumeIdentity identity = program.disk.volumeIdentity(program.run.driveText);
  if (identity.source.empty()) identity.source = program.run.driveText;
  return identity;
}

DiskFacts walkedDiskFacts(Program& program) {
  const RunValues& run = program.run;
  DiskFacts facts;
  facts.identity = walkedDiskIdentity(program);
  facts.title = cp437ToUtf8(trimTrailingBlanks(program.screen.listTitle));
  facts.label = cp437ToUtf8(trimTrailingBlanks(program.disk.volumeLabel(run.driveText)));
  facts.source = facts.identity.source;
  facts.totalBytes = run.totalBytes;
  facts.freeBytes = run.freeBytes;
  facts.fileCount = run.totalFiles;
  return facts;
}

}  // namespace catlabel
