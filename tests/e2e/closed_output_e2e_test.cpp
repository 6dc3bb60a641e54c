// A batch run whose standard output is a pipe that nobody reads any more
// (as after | head -1) stops at the first source that cannot be written,
// with one line and status 1, instead of one line per source left.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

using testing::readHostFile;
using testing::TempDir;

TEST(ClosedOutput, ARunToAClosedPipeStopsWithOneLine) {
  TempDir temp;
  std::vector<std::string> arguments{CATLABEL_BINARY, "--print", "--device", "disk", "--output", "-"};
  for (int source = 0; source < 20; ++source) {
    temp.file("source" + std::to_string(source) + "/README.TXT", "hello");
    arguments.push_back(temp / ("source" + std::to_string(source)));
  }
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  close(pipeEnds[0]);  // the reader has gone before the first byte
  const std::string errors = temp / "errors";
  const pid_t child = fork();
  if (child == 0) {
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(CATLABEL_BINARY, argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(readHostFile(errors), "catlabel: " + temp / "source0" +
                                      ": the report file standard output cannot be written: standard output: "
                                      "Broken pipe (error 57, step 4600)\n");
}

}  // namespace
}  // namespace catlabel::e2e
