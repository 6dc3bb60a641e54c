#include "support/kill_at_rename.h"

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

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
  return number == SYS_write || number == SYS_pwrite64 || number == SYS_writev;
}

bool enters(pid_t pid, bool (*isTarget)(unsigned long long)) {
  __ptrace_syscall_info info{};
  if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0) return false;
  return info.op == PTRACE_SYSCALL_INFO_ENTRY && isTarget(info.entry.nr);
}

// From a stop, runs the tracee one system call stop at a time until it
// enters a rename, passing on the signals that it receives on the way.
KillOutcome runToRenameAndKill(pid_t pid, bool (*isTarget)(unsigned long long) = isRename) {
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
      return isTarget == isRename ? KillOutcome::killedAtRename : KillOutcome::killedAtWrite;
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

KillOutcome killChildAt(const std::function<void()>& work, bool (*isTarget)(unsigned long long)) {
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
  return runToRenameAndKill(child, isTarget);
}

}  // namespace

KillOutcome killChildAtRename(const std::function<void()>& work) { return killChildAt(work, isRename); }
KillOutcome killChildAtWrite(const std::function<void()>& work) { return killChildAt(work, isWrite); }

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
