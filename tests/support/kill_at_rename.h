#pragma once
// Kills a process with SIGKILL at the moment it enters a rename system call
// (or a write):
// for a replacing save, after its temporary file is whole and before it
// takes the target's place. The process is traced with ptrace, so the code
// under test runs unchanged and the moment is exact.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace catlabel::testing {

enum class KillOutcome {
  killedAtRename,
  killedAtWrite,
  endedFirst,    // the process ended without a rename
  cannotTrace,   // ptrace is not permitted here
};

std::string describe(KillOutcome outcome);

// Runs work in a forked child, traced from its start.
KillOutcome killChildAtRename(const std::function<void()>& work);
// The same, killed as it enters its first write system call: for a save
// that writes a file in place, the moment after it was emptied.
KillOutcome killChildAtWrite(const std::function<void()>& work);
// The same, killed as it enters its nth write to a file whose path starts
// with the prefix (a database and its log, part-way through a commit).
KillOutcome killChildAtWriteTo(const std::function<void()>& work, const std::string& pathPrefix, int nth);
// Stops a running process (the program in a terminal), calls whileStopped
// (to send it the key that starts the save), then lets it run.
KillOutcome killProcessAtRename(pid_t pid, const std::function<void()>& whileStopped);

// The temporary files of replacing saves in a host folder, by name.
std::vector<std::string> replacementFilesIn(const std::string& hostDir);

}  // namespace catlabel::testing
