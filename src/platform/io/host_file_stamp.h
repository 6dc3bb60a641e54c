#pragma once
// What tells that a host file or directory changed since it was read: which
// file it is, its size and its modification and change times.
#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>

namespace catlabel {

inline long long nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

struct HostFileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long mtime = 0;  // nanoseconds
  long long ctime = 0;
  bool operator==(const HostFileStamp&) const = default;
};

inline HostFileStamp stampOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

}  // namespace catlabel
