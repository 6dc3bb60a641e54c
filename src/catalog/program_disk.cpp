#include "catalog/program_disk.h"

#include "catalog/directory_walk.h"
#include <algorithm>
#include <optional>

#include "catalog/recording_listing.h"
#include "core/extra_settings_file.h"
#include "core/long_names.h"
#include "core/program.h"
#include "core/step_runner.h"
#include "platform/volume/drive_path.h"
#include "platform/volume/short_names.h"

namespace catlabel {

ProgramDisk::ProgramDisk(Program& program, Step listingStep)
    : program_(program),
      listingStep_(listingStep),
      reader_([this](std::string_view name) -> std::unique_ptr<ByteSource> { return walk_->openRead(name); }) {
  runAtStep(program_, listingStep_, [&] { walk_ = program_.disk.walkCurrentDirectory(); });
  if (walk_) walk_->useLongNames(longNamesShown(program_));
}

std::string ProgramDisk::currentDir() { return walk_->currentDir(); }

DirectoryPass ProgramDisk::readDirectory(std::string_view spec) { return walk_->read(spec); }

void ProgramDisk::readOwnNames() {
  if (walk_) walk_->readLongNames();
}

bool ProgramDisk::enterSubdirectory(std::string_view name) {
  bool entered = false;
  runAtStep(program_, listingStep_, [&] { entered = walk_->enter(name); });
  return entered;
}

void ProgramDisk::leaveSubdirectory() { walk_->leave(); }

// The names are read before the first member is handed on, which may add
// to the listing that holds them.
bool ProgramDisk::readArchiveMembers(std::string_view name, std::string_view longName, const MemberSink& member) {
  const std::optional<ArchiveKind> kind = archiveKindFor(name);
  const bool packed = kind == ArchiveKind::packed || (!kind && isPackedArchiveName(longName));
  ArchiveStatus status = reader_.openArchive(name, longName);
  std::string memberName;
  FileInfo info;
  if (status == ArchiveStatus::ok)
    while ((status = reader_.nextMember(memberName, info)) == ArchiveStatus::ok) member(memberName, info, reader_.wholeName());
  return !(packed && status == ArchiveStatus::unreadable);
}

namespace {

// The components of a host path below the drive's root, each as a long name,
// joined by backslashes as a drive path is.
std::string longPathBelow(std::string_view root, std::string_view hostPath) {
  std::string path;
  hostPath.remove_prefix(std::min(root.size(), hostPath.size()));
  while (!hostPath.empty()) {
    const std::size_t slash = hostPath.find('/');
    const std::string_view component = hostPath.substr(0, slash);
    if (!component.empty()) path += "\\" + longNameText(component);
    hostPath.remove_prefix(slash == std::string_view::npos ? hostPath.size() : slash + 1);
  }
  return path.empty() ? "\\" : path;
}

}  // namespace

// A host directory drive names its folders by their host names.
std::string ProgramDisk::longCurrentDir() {
  DiskServices& disk = program_.disk;
  const std::string drive = upperAscii(program_.run.driveText);
  const std::optional<std::string> root = drive.empty() ? std::nullopt : disk.driveRoot(drive[0]);
  const std::optional<std::string> host = root ? disk.hostPath(drive + currentDir()) : std::nullopt;
  if (!root || !host || host->compare(0, root->size(), *root) != 0) return {};
  return longPathBelow(*root, *host);
}

void scanDirectory(Program& program, ListingOutput& output, Step listingStep) {
  ProgramDisk disk(program, listingStep);
  if (EntryRecorder* recorder = program.catalogue.recorder) {
    disk.readOwnNames();
    RecordingListing recording(output, *recorder);
    scanDirectory(program, disk, recording);
    return;
  }
  scanDirectory(program, disk, output);
}

}  // namespace catlabel
