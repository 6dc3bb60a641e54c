/*
 * Forks one child per run, points its three standard streams at /dev/null and the two named files,
 * and replaces it with the run's binary. Both entry points start every run before they wait for
 * the first, so that the runs overlap. The ends come back in the order of the runs, not in the
 * order in which they finished.
 */
#include "e2e/parallel_runs.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace catlabel::e2e {

namespace {

pid_t start(const ParallelRun& run, const std::string& outFile, const std::string& errFile) {
  const pid_t child = fork();
  if (child != 0) return child;
  // O_APPEND puts each write at the file's current end. Without it, runs that share a file would
  // each start at offset 0 and overwrite one another.
  const int flags = O_WRONLY | O_CREAT | O_APPEND;
  const int in = open("/dev/null", O_RDONLY), out = open(outFile.c_str(), flags, 0600),
            err = open(errFile.c_str(), flags, 0600);
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  std::vector<char*> argv{const_cast<char*>(run.binary.c_str())};
  for (const std::string& argument : run.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(run.binary.c_str(), argv.data());
  // Reached only when execv fails. _exit skips the exit handlers and stdio buffers that the child
  // copied from the test process.
  _exit(127);
}

std::vector<RunEnd> waitForAll(const std::vector<pid_t>& children) {
  std::vector<RunEnd> ends(children.size());
  for (std::size_t index = 0; index < children.size(); ++index) {
    int status = 0;
    if (waitpid(children[index], &status, 0) == children[index] && WIFEXITED(status))
      ends[index].status = WEXITSTATUS(status);
  }
  return ends;
}

}  // namespace

std::vector<RunEnd> runSideBySide(const std::string& dir, const std::vector<ParallelRun>& runs) {
  std::vector<pid_t> children;
  for (std::size_t index = 0; index < runs.size(); ++index) {
    const std::string number = std::to_string(index);
    children.push_back(start(runs[index], dir + "/out." + number, dir + "/err." + number));
  }
  return waitForAll(children);
}

std::vector<RunEnd> runSideBySideSharing(const std::string& outFile, const std::string& errFile,
                                         const std::vector<ParallelRun>& runs) {
  std::vector<pid_t> children;
  for (const ParallelRun& run : runs) children.push_back(start(run, outFile, errFile));
  return waitForAll(children);
}

}  // namespace catlabel::e2e
