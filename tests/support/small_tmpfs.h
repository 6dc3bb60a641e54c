#pragma once
// A small tmpfs of its own, so that a test can fill a disk for real. Only root
// may mount one (CI runs as root); elsewhere unavailable() says why not, for
// the test to skip with.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::testing {

class SmallTmpfs {
 public:
  explicit SmallTmpfs(const std::string& size = "64k") {
    if (geteuid() != 0) {
      unavailable_ = "mounting a small tmpfs to fill needs root";
    } else if (mount("catlabel-test", folder_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                     ("size=" + size + ",mode=0777").c_str()) != 0) {
      unavailable_ = std::string("a small tmpfs cannot be mounted here: ") + std::strerror(errno);
    } else {
      mounted_ = true;
    }
  }
  ~SmallTmpfs() {
    if (mounted_) umount2(folder_.path().c_str(), MNT_DETACH);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  // Empty when the tmpfs is there.
  const std::string& unavailable() const { return unavailable_; }
  const std::string& path() const { return folder_.path(); }
  std::string filler() const { return folder_ / "FILLER"; }

  // Takes all the free space but the given bytes with a file of its own.
  void fillLeaving(std::uint64_t bytes) const {
    struct statvfs st;
    statvfs(path().c_str(), &st);
    const std::uint64_t free = static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
    writeHostFile(filler(), std::string(free > bytes ? free - bytes : 0, 'F'));
  }
  void freeSpace() const { std::filesystem::remove(filler()); }

 private:
  TempDir folder_;
  std::string unavailable_;
  bool mounted_ = false;
};

}  // namespace catlabel::testing
