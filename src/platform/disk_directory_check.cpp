// Telling a directory that cannot be read from an empty one.
#include "platform/disk_services.h"
#include "platform/disk_services_impl.h"
#include "platform/io_error.h"

namespace catlabel {

bool DiskServices::canListDirectory(std::string_view spec) {
  if (spec.empty() || spec.size() > maxSpecLength) return false;
  try {
    const DrivePlace place = impl_->placeOf(spec);
    place.drive->volume->names(place.directory, place.name, EntryChoice::files);
    return true;
  } catch (const IoError&) {
    return false;
  }
}

}  // namespace catlabel
