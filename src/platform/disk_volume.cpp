// Free space and the volume label of a drive.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <memory>

#include "platform/disk_services.h"
#include "platform/disk_services_impl.h"
#include "platform/drive_path.h"
#include "platform/volume_info.h"

namespace catlabel {

namespace {

// The root of a file system: its parent lies on another device, or it is
// the host's root itself.
bool isMountPoint(const std::string& root, const struct stat& rootStat) {
  if (root == "/") return true;
  struct stat parent;
  if (stat((root + "/..").c_str(), &parent) != 0) return false;
  return parent.st_dev != rootStat.st_dev || parent.st_ino == rootStat.st_ino;
}

}  // namespace

FreeSpace DiskServices::freeSpace(std::string_view drive) {
  std::optional<char> letter = driveLetterOf(drive);
  Drive* d = letter ? impl_->drive(*letter) : nullptr;
  struct statvfs vfs;
  if (!d || statvfs(d->root.c_str(), &vfs) != 0) return {};
  std::uint64_t unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  return freeSpaceFrom(static_cast<std::uint64_t>(vfs.f_blocks) * unit, static_cast<std::uint64_t>(vfs.f_bavail) * unit);
}

void DiskServices::setLabelDirectory(const std::string& hostPath) { impl_->labelDirectory = hostPath; }

// The label directory holds one link per labelled block device; the one
// whose device is the file system of the drive root names its label.
std::string DiskServices::volumeLabel(std::string_view drive) {
  std::optional<char> letter = driveLetterOf(drive);
  Drive* d = letter ? impl_->drive(*letter) : nullptr;
  struct stat rootStat;
  if (!d || stat(d->root.c_str(), &rootStat) != 0 || !isMountPoint(d->root, rootStat)) return {};
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(impl_->labelDirectory.c_str()), closedir);
  if (!dir) return {};
  while (dirent* entry = readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat device;
    if (stat(joinHostPath(impl_->labelDirectory, name).c_str(), &device) != 0) continue;
    if (S_ISBLK(device.st_mode) && device.st_rdev == rootStat.st_dev) return labelField(name);
  }
  return {};
}

}  // namespace catlabel
