// Free space and the volume label of a host directory drive, and the drive
// form of a host path below its root.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "platform/host/host_volume.h"
#include "platform/io/host_paths.h"
#include "platform/volume/short_names.h"
#include "platform/volume/volume_info.h"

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

// The part of hostPath below root, or nullopt when root does not contain it.
std::optional<std::string_view> below(const std::string& root, const std::string& hostPath) {
  if (root == "/") return hostPath.size() >= 1 && hostPath[0] == '/' ? std::optional(std::string_view(hostPath).substr(1)) : std::nullopt;
  if (hostPath == root) return std::string_view{};
  if (hostPath.size() > root.size() && hostPath.compare(0, root.size(), root) == 0 && hostPath[root.size()] == '/')
    return std::string_view(hostPath).substr(root.size() + 1);
  return std::nullopt;
}

// The names of a directory as they are now, and its stamp as they were
// read; no entry is looked at.
std::optional<std::vector<HostName>> namesOf(const std::string& hostDir, HostFileStamp& stamp) {
  const int fd = open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st;
  std::vector<HostName> names;
  const bool read = fstat(fd, &st) == 0 && readHostNames(fd, names);
  close(fd);
  if (!read) return std::nullopt;
  stamp = stampOf(st);
  return names;
}

}  // namespace

// An 8.3 name is its own short name whatever stands beside it, so its
// directory is not read. Any other is worked out from the directory's names
// alone, and only from those that could meet it: nothing is looked at, and
// no listing is made.
std::optional<std::string> HostVolume::shortNameIn(const std::string& hostDir, const std::string& hostName) {
  if (isShortName(hostName)) return hostName;
  HostFileStamp stamp;
  const std::optional<std::vector<HostName>> names = namesOf(hostDir, stamp);
  if (!names) return std::nullopt;
  std::vector<std::string_view> views;
  views.reserve(names->size());
  bool found = false;
  for (const HostName& name : *names) {
    views.emplace_back(name.name);
    found = found || name.name == hostName;
  }
  if (!found) return std::nullopt;
  std::string shortName = shortNameAmong(hostName, views);
  shared_.cache.remember(hostDir, stamp, shortName, hostName);
  return shortName;
}

FreeSpace HostVolume::freeSpace() {
  struct statvfs vfs;
  if (statvfs(root_.c_str(), &vfs) != 0) return {};
  std::uint64_t unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  return freeSpaceFrom(static_cast<std::uint64_t>(vfs.f_blocks) * unit, static_cast<std::uint64_t>(vfs.f_bavail) * unit);
}

// The label directory holds one link per labelled block device; the one
// whose device is the file system of the drive root names its label.
std::string HostVolume::volumeLabel() {
  struct stat rootStat;
  if (stat(root_.c_str(), &rootStat) != 0 || !isMountPoint(root_, rootStat)) return {};
  const std::string& labels = shared_.labelDirectory;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(labels.c_str()), closedir);
  if (!dir) return {};
  while (dirent* entry = readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat device;
    if (stat(joinHostPath(labels, name).c_str(), &device) != 0) continue;
    if (S_ISBLK(device.st_mode) && device.st_rdev == rootStat.st_dev) return labelField(name);
  }
  return {};
}

std::optional<DirectoryComponents> HostVolume::componentsOf(const std::string& hostPath) {
  std::optional<std::string_view> rest = below(root_, hostPath);
  if (!rest) return std::nullopt;
  DirectoryComponents components;
  std::string dir = root_;
  for (const std::string& part : splitHostPath(*rest)) {
    std::optional<std::string> shortName = shortNameIn(dir, part);
    if (!shortName) return std::nullopt;
    components.push_back(std::move(*shortName));
    dir = joinHostPath(dir, part);
  }
  return components;
}

}  // namespace catlabel
