// What tells a host folder drive from another: its file system's UUID and
// the folder's path below that file system's mount point.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstdio>
#include <memory>

#include "platform/host/host_volume.h"
#include "platform/io/host_paths.h"

namespace catlabel {

namespace {

// The name of the link in the directory whose block device holds device.
std::string deviceLinkName(const std::string& linkDirectory, dev_t device) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(linkDirectory.c_str()), closedir);
  if (!dir) return {};
  while (dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat linked;
    if (stat(joinHostPath(linkDirectory, name).c_str(), &linked) != 0) continue;
    if (S_ISBLK(linked.st_mode) && linked.st_rdev == device) return name;
  }
  return {};
}

// File systems without a block device (tmpfs, overlays) have no UUID link;
// their file system id is the best name they have.
std::string fileSystemIdOf(const std::string& root) {
  struct statvfs vfs;
  if (statvfs(root.c_str(), &vfs) != 0) return {};
  char text[32];
  std::snprintf(text, sizeof text, "fsid:%016llx", static_cast<unsigned long long>(vfs.f_fsid));
  return text;
}

// The root's path from the top of its file system: the parents are climbed
// while they stay on the same device.
std::string pathOnFileSystem(const std::string& root, dev_t device) {
  std::string top = root;
  while (top != "/") {
    const std::size_t slash = top.rfind('/');
    const std::string parent = slash == 0 ? "/" : top.substr(0, slash);
    struct stat parentStat;
    if (stat(parent.c_str(), &parentStat) != 0 || parentStat.st_dev != device) break;
    top = parent;
  }
  if (top == "/") return root;
  return root.size() == top.size() ? "/" : root.substr(top.size());
}

}  // namespace

VolumeIdentity HostVolume::volumeIdentity() {
  struct stat rootStat;
  if (stat(root_.c_str(), &rootStat) != 0) return {};
  VolumeIdentity identity;
  identity.kind = VolumeKind::host;
  identity.fileSystemUuid = deviceLinkName(shared_.uuidDirectory, rootStat.st_dev);
  if (identity.fileSystemUuid.empty()) identity.fileSystemUuid = fileSystemIdOf(root_);
  identity.folderPath = pathOnFileSystem(root_, rootStat.st_dev);
  identity.source = root_;
  return identity;
}

}  // namespace catlabel
