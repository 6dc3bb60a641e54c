// The directory operations: counting and reading the names of ordinary
// files and plain sub-directories, the date and size of one, and the walk.
#include "platform/drives/disk_services.h"
#include "platform/drives/disk_services_impl.h"
#include "platform/drives/drive_walk.h"
#include "platform/io/io_error.h"

namespace catlabel {

// Names are added only once the volume has returned its whole list, so an IoError from placeOf or
// from the listing gives an empty result, not a partial one, and the count functions then return
// 0.
std::vector<std::string> DiskServices::Impl::matchingNames(std::string_view spec, EntryChoice choice) {
  std::vector<std::string> names;
  if (spec.empty() || spec.size() > maxSpecLength) return names;
  try {
    DrivePlace place = placeOf(spec);
    // A path that ends in a directory, such as A:\GAMES\, has no pattern to match and counts as
    // nothing found.
    if (place.name.empty()) return names;
    for (const std::string& name : place.drive->volume->names(place.directory, place.name, choice))
      names.push_back(nameField(name));
  } catch (const IoError&) {
  }
  return names;
}

int DiskServices::countFiles(std::string_view spec) {
  return static_cast<int>(impl_->matchingNames(spec, EntryChoice::files).size());
}

std::vector<std::string> DiskServices::readFileNames(std::string_view spec) {
  return impl_->matchingNames(spec, EntryChoice::files);
}

int DiskServices::countSubdirs(std::string_view spec) {
  return static_cast<int>(impl_->matchingNames(spec, EntryChoice::plainSubdirs).size());
}

std::vector<std::string> DiskServices::readSubdirNames(std::string_view spec) {
  return impl_->matchingNames(spec, EntryChoice::plainSubdirs);
}

// A year still 0 on return marks failure: it is set before anything can go wrong, and the other
// fields then keep what the caller had in them.
void DiskServices::fileInfo(std::string_view name, FileInfo& info) {
  info.year = 0;
  name = trimTrailingBlanks(name);
  if (name.empty() || name.size() > maxSpecLength) return;
  try {
    DrivePlace place = impl_->placeOf(name);
    if (place.name.empty()) return;
    // The volume fills a copy, so a lookup that fails or throws halfway cannot leave info half
    // changed.
    FileInfo found = info;
    if (place.drive->volume->fileInfo(place.directory, place.name, found)) info = found;
  } catch (const IoError&) {
  }
}

std::unique_ptr<DriveWalk> DiskServices::walkCurrentDirectory() {
  Drive* drive = impl_->drive(0);
  if (!drive) throw IoError(errorCode::diskNotReady, "drive not ready");
  return std::make_unique<DriveWalk>(drive->volume->walk(drive->currentDir), drive->currentDir);
}

}  // namespace catlabel
