#pragma once
// Moves a host file's modification time relative to now, for tests of what
// the program does with old and new files. A link itself is moved, not the
// file that it names.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <string>

namespace catlabel::testing {

inline bool setAgeSeconds(const std::string& path, long seconds) {
  timespec times[2];
  times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - seconds;
  times[0].tv_nsec = times[1].tv_nsec = 0;
  return utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace catlabel::testing
