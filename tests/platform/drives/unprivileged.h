#pragma once
// Runs a check in a forked child, or as an unprivileged user: in a forked
// child that drops to nobody when the tests run as root, so permission
// failures happen for real.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace catlabel::testing {

inline constexpr uid_t nobodyId = 65534;

// The child's result (0..255) from check, run in a forked child so that what
// it changes (its user, its limits) goes with it; 255 when check threw, -1
// when it could not run.
inline int runInChild(const std::function<int()>& check) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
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

inline int runUnprivileged(const std::function<int()>& check) {
  return runInChild([&] {
    if (geteuid() == 0) {
      gid_t group = nobodyId;
      if (setgroups(1, &group) != 0 || setgid(nobodyId) != 0 || setuid(nobodyId) != 0) return 255;
    }
    return check();
  });
}

}  // namespace catlabel::testing
