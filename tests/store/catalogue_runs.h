#pragma once
// The real program run from the store's tests, without a terminal: started
// (so that several can run at once), then waited for.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/host_files.h"

namespace catlabel::testing {

struct ProgramRun {
  pid_t pid = -1;
  std::string out, err;
};

struct Finished {
  int status = -1;
  std::string output;
  std::string errors;
};

inline ProgramRun startProgram(const std::string& dir, const std::string& name, const std::vector<std::string>& arguments) {
  ProgramRun run{-1, dir + "/" + name + ".out", dir + "/" + name + ".err"};
  run.pid = fork();
  if (run.pid == 0) {
    const int in = open("/dev/null", O_RDONLY), output = open(run.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
              errors = open(run.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(CATLABEL_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(CATLABEL_BINARY, argv.data());
    _exit(127);
  }
  return run;
}

inline Finished waitFor(const ProgramRun& run) {
  int result = 0;
  waitpid(run.pid, &result, 0);
  Finished finished;
  if (WIFEXITED(result)) finished.status = WEXITSTATUS(result);
  finished.output = readHostFile(run.out);
  finished.errors = readHostFile(run.err);
  return finished;
}

inline Finished runProgram(const std::string& dir, const std::vector<std::string>& arguments) {
  return waitFor(startProgram(dir, "run", arguments));
}

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first fields of each line, apart by tabs: for --find, the disk, its
// title and the path.
inline std::vector<std::string> leadingFields(const std::string& text, std::size_t count) {
  std::vector<std::string> result;
  for (const std::string& line : linesOf(text)) {
    std::size_t end = 0;
    for (std::size_t field = 0; field < count && end != std::string::npos; ++field) end = line.find('\t', end + (field ? 1 : 0));
    result.push_back(line.substr(0, end));
  }
  return result;
}

}  // namespace catlabel::testing
