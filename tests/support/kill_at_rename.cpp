#include "support/kill_at_rename.h"

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/io/replacement_names.h"

namespace catlabel::testing {
namespace {

bool isRename(unsigned long long number) {
#ifdef SYS_rename
  if (number == SYS_rename) return true;
#endif
  return number == SYS_renameat || number == SYS_renameat2;
}

bool isWrite(unsigned long long number) {
  return number == SYS_write || number == SYS_pwrite64 || number == SYS_writev || number == SYS_pwritev ||
         number == SYS_pwritev2;
}

// Which system call entry the tracee is to be killed at.
using KillPoint = std::function<bool(pid_t pid, const __ptrace_syscall_info& call)>;

bool enters(pid_t pid, const KillPoint& isTarget) {
  __ptrace_syscall_info info{};
  if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0) return false;
  return info.op == PTRACE_SYSCALL_INFO_ENTRY && isTarget(pid, info);
}

KillPoint callNamed(bool (*isCall)(unsigned long long)) {
  return [isCall](pid_t, const __ptrace_syscall_info& call) { return isCall(call.entry.nr); };
}

// The nth write to a file whose path starts with prefix.
KillPoint nthWriteUnder(const std::string& prefix, int nth) {
  return [prefix, nth, writes = 0](pid_t pid, const __ptrace_syscall_info& call) mutable {
    if (!isWrite(call.entry.nr)) return false;
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(
        "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(call.entry.args[0]), error);
    return !error && target.compare(0, prefix.size(), prefix) == 0 && ++writes >= nth;
  };
}

// From a stop, runs the tracee one system call stop at a time until it
// enters the call it is to be killed at (a rename, unless told otherwise),
// passing on the signals that it receives on the way.
KillOutcome runToRenameAndKill(pid_t pid, const KillPoint& isTarget = callNamed(isRename),
                               KillOutcome killed = KillOutcome::killedAtRename) {
  int signal = 0;
  for (;;) {
    if (ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0) return KillOutcome::cannotTrace;
    int status = 0;
    if (waitpid(pid, &status, __WALL) != pid) return KillOutcome::cannotTrace;
    if (WIFEXITED(status) || WIFSIGNALED(status)) return KillOutcome::endedFirst;
    signal = 0;
    if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      if (!enters(pid, isTarget)) continue;
      kill(pid, SIGKILL);
      while (waitpid(pid, &status, __WALL) == pid && !WIFSIGNALED(status) && !WIFEXITED(status)) {
      }
      return killed;
    }
    if (status >> 16 == 0) signal = WSTOPSIG(status);  // a signal for the tracee, not a trace event
  }
}

}  // namespace

std::string describe(KillOutcome outcome) {
  switch (outcome) {
    case KillOutcome::killedAtRename: return "killed at the rename";
    case KillOutcome::killedAtWrite: return "killed at a write";
    case KillOutcome::endedFirst: return "ended without a rename";
    case KillOutcome::cannotTrace: return "cannot be traced here";
  }
  return "?";
}

namespace {

KillOutcome killChildAt(const std::function<void()>& work, const KillPoint& isTarget, KillOutcome killed) {
  const pid_t child = fork();
  if (child < 0) return KillOutcome::cannotTrace;
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(111);
    raise(SIGSTOP);
    try {
      work();
    } catch (...) {
    }
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return KillOutcome::cannotTrace;
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  return runToRenameAndKill(child, isTarget, killed);
}

}  // namespace

KillOutcome killChildAtRename(const std::function<void()>& work) {
  return killChildAt(work, callNamed(isRename), KillOutcome::killedAtRename);
}
KillOutcome killChildAtWrite(const std::function<void()>& work) {
  return killChildAt(work, callNamed(isWrite), KillOutcome::killedAtWrite);
}
KillOutcome killChildAtWriteTo(const std::function<void()>& work, const std::string& pathPrefix, int nth) {
  return killChildAt(work, nthWriteUnder(pathPrefix, nth), KillOutcome::killedAtWrite);
}

KillOutcome killProcessAtRename(pid_t pid, const std::function<void()>& whileStopped) {
  if (ptrace(PTRACE_SEIZE, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) return KillOutcome::cannotTrace;
  int status = 0;
  if (ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr) != 0 || waitpid(pid, &status, __WALL) != pid) {
    ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
    return KillOutcome::cannotTrace;
  }
  whileStopped();
  return runToRenameAndKill(pid);
}

std::vector<std::string> replacementFilesIn(const std::string& hostDir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(hostDir, error))
    if (isReplacementName(entry.path().filename().string())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace catlabel::testing
