// Free space and the volume label of a drive, as its volume reports them.
#include "platform/drives/disk_services.h"
#include "platform/drives/disk_services_impl.h"

namespace catlabel {

// A drive text that gives no letter, or a letter with no mapping, yields a default FreeSpace
// rather than an error; with no argument the current drive is meant.
FreeSpace DiskServices::freeSpace(std::string_view drive) {
  std::optional<char> letter = driveLetterOf(drive);
  Drive* d = letter ? impl_->drive(*letter) : nullptr;
  return d ? d->volume->freeSpace() : FreeSpace{};
}

void DiskServices::setLabelDirectory(const std::string& hostPath) { impl_->host.labelDirectory = hostPath; }

std::string DiskServices::volumeLabel(std::string_view drive) {
  std::optional<char> letter = driveLetterOf(drive);
  Drive* d = letter ? impl_->drive(*letter) : nullptr;
  return d ? d->volume->volumeLabel() : std::string{};
}

// The default VolumeIdentity stands for a drive that is not mapped; a mapped one is asked on each
// call, nothing being kept here.
VolumeIdentity DiskServices::volumeIdentity(std::string_view drive) {
  std::optional<char> letter = driveLetterOf(drive);
  Drive* d = letter ? impl_->drive(*letter) : nullptr;
  return d ? d->volume->volumeIdentity() : VolumeIdentity{};
}

}  // namespace catlabel
