#pragma once
// The real binary started many times at once, without a terminal, and every
// run waited for: each with its own standard output and error files, or all
// of them sharing one of each, as runs started from one shell would.
#include <string>
#include <vector>

namespace catlabel::e2e {

struct ParallelRun {
  std::vector<std::string> arguments;
  std::string binary = CATLABEL_BINARY;
};

struct RunEnd {
  int status = -1;  // the exit status; -1 when a signal ended the run
};

// Runs with their standard output and error in dir/out.N and dir/err.N.
std::vector<RunEnd> runSideBySide(const std::string& dir, const std::vector<ParallelRun>& runs);
// Runs that all append to the same two files.
std::vector<RunEnd> runSideBySideSharing(const std::string& outFile, const std::string& errFile,
                                         const std::vector<ParallelRun>& runs);

}  // namespace catlabel::e2e
