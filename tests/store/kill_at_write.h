#pragma once
// Kills a forked child with SIGKILL as it enters its nth write to a file
// whose path starts with a prefix: the catalogue's database and its log,
// part-way through a commit. Traced with ptrace, so the moment is exact and
// the code under test runs unchanged.
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

namespace catlabel::testing {

enum class WriteKill { killed, endedFirst, cannotTrace };

inline bool isWrite(unsigned long long number) {
  return number == SYS_write || number == SYS_pwrite64 || number == SYS_writev || number == SYS_pwritev ||
         number == SYS_pwritev2;
}

// The file that a write of the stopped tracee goes to starts with prefix.
inline bool writesUnder(pid_t pid, const std::string& prefix) {
  __ptrace_syscall_info info{};
  if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0) return false;
  if (info.op != PTRACE_SYSCALL_INFO_ENTRY || !isWrite(info.entry.nr)) return false;
  std::error_code error;
  const std::string target =
      std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(info.entry.args[0]), error);
  return !error && target.compare(0, prefix.size(), prefix) == 0;
}

inline WriteKill killChildAtWrite(const std::function<void()>& work, const std::string& prefix, int nth) {
  const pid_t child = fork();
  if (child < 0) return WriteKill::cannotTrace;
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(111);
    raise(SIGSTOP);
    try {
      work();
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return WriteKill::cannotTrace;
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int signal = 0, writes = 0;
  for (;;) {
    if (ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0) return WriteKill::cannotTrace;
    if (waitpid(child, &status, __WALL) != child) return WriteKill::cannotTrace;
    if (WIFEXITED(status) || WIFSIGNALED(status)) return WriteKill::endedFirst;
    signal = 0;
    if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      if (!writesUnder(child, prefix) || ++writes < nth) continue;
      kill(child, SIGKILL);
      while (waitpid(child, &status, __WALL) == child && !WIFSIGNALED(status) && !WIFEXITED(status)) {
      }
      return WriteKill::killed;
    }
    if (status >> 16 == 0) signal = WSTOPSIG(status);
  }
}

}  // namespace catlabel::testing
