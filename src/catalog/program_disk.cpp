#include "catalog/program_disk.h"

#include "catalog/directory_walk.h"
#include "catalog/recording_listing.h"
#include "core/program.h"
#include "core/step_runner.h"
#include "platform/drive_path.h"

namespace catlabel {

ProgramDisk::ProgramDisk(Program& program, Step listingStep)
    : program_(program),
      listingStep_(listingStep),
      reader_([this](std::string_view name) -> std::unique_ptr<ByteSource> { return walk_->openRead(name); }) {
  runAtStep(program_, listingStep_, [&] { walk_ = program_.disk.walkCurrentDirectory(); });
}

std::string ProgramDisk::currentDir() { return walk_->currentDir(); }

DirectoryPass ProgramDisk::readDirectory(std::string_view spec) {
  DirectoryPass pass = walk_->read(spec);
  if (keepOwnNames_) {
    ownFacts_.clear();
    for (const WalkFile& file : pass.files)
      ownFacts_.emplace(trimTrailingBlanks(file.nameField), OwnFacts{file.hostName, file.attributes});
  }
  return pass;
}

ProgramDisk::OwnFacts ProgramDisk::ownFacts(const std::string& shortName) const {
  const auto found = ownFacts_.find(shortName);
  return found == ownFacts_.end() ? OwnFacts{} : found->second;
}

bool ProgramDisk::enterSubdirectory(std::string_view name) {
  bool entered = false;
  runAtStep(program_, listingStep_, [&] { entered = walk_->enter(name); });
  return entered;
}

void ProgramDisk::leaveSubdirectory() { walk_->leave(); }

void ProgramDisk::readArchiveMembers(std::string_view name, const MemberSink& member) {
  if (reader_.openArchive(name) != ArchiveStatus::ok) return;
  std::string memberName;
  FileInfo info;
  while (reader_.nextMember(memberName, info) == ArchiveStatus::ok) member(memberName, info);
}

void scanDirectory(Program& program, ListingOutput& output, Step listingStep) {
  ProgramDisk disk(program, listingStep);
  if (EntryRecorder* recorder = program.catalogue.recorder) {
    disk.keepOwnNames();
    RecordingListing recording(disk, output, *recorder);
    scanDirectory(program, disk, recording);
    return;
  }
  scanDirectory(program, disk, output);
}

}  // namespace catlabel
