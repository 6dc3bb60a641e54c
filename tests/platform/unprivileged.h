#pragma once
// Runs a check as an unprivileged user: in a forked child that drops to
// nobody when the tests run as root, so permission failures happen for real.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace catlabel::testing {

inline constexpr uid_t nobodyId = 65534;

// The child's result (0..255) from check, or -1 when it could not run.
inline int runUnprivileged(const std::function<int()>& check) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (geteuid() == 0) {
      gid_t group = nobodyId;
      if (setgroups(1, &group) != 0 || setgid(nobodyId) != 0 || setuid(nobodyId) != 0) _exit(255);
    }
    int result = 255;
    try {
      result = check();
    } catch (...) {
    }
    _exit(result);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace catlabel::testing
