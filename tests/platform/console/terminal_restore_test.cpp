#include "platform/console/terminal_restore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>

namespace catlabel {
namespace {

// Runs the check in a child with the handlers installed (on /dev/null, so no
// terminal is touched): how the child ended.
int statusOfChild(const std::function<int()>& check, int signalBeforeInstall = 0) {
  const pid_t child = fork();
  if (child == 0) {
    if (signalBeforeInstall != 0) std::signal(signalBeforeInstall, SIG_IGN);
    const int devNull = open("/dev/null", O_RDWR);
    terminalRestore::install(devNull, devNull);
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(TerminalRestore, OwnBrokenPipesAndIgnoredSignalsDoNotEndTheProgram) {
  struct Case {
    const char* name;
    int ignoredBefore;
    std::function<int()> check;
  };
  const Case cases[] = {
      {"a write to a pipe without a reader fails with EPIPE", SIGPIPE,
       [] {
         int ends[2];
         if (pipe(ends) != 0) return 2;
         close(ends[0]);
         return write(ends[1], "x", 1) == -1 && errno == EPIPE ? 0 : 1;
       }},
      {"also when SIGPIPE was not ignored before", 0,
       [] {
         int ends[2];
         if (pipe(ends) != 0) return 2;
         close(ends[0]);
         return write(ends[1], "x", 1) == -1 && errno == EPIPE ? 0 : 1;
       }},
      {"a hang-up ignored before (nohup) stays ignored", SIGHUP, [] { return raise(SIGHUP) == 0 ? 0 : 1; }},
      {"uninstall puts back what was there", SIGPIPE,
       [] {
         terminalRestore::uninstall();
         struct sigaction now {};
         sigaction(SIGPIPE, nullptr, &now);
         return now.sa_handler == SIG_IGN ? 0 : 1;
       }},
  };
  for (const Case& c : cases) {
    const int status = statusOfChild(c.check, c.ignoredBefore);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << c.name << (WIFSIGNALED(status) ? ": ended by signal " + std::to_string(WTERMSIG(status)) : "");
  }
}

TEST(TerminalRestore, OtherSignalsStillEndTheProgramAsThemselves) {
  for (int signal : {SIGUSR1, SIGALRM, SIGTERM, SIGRTMIN}) {
    const int status = statusOfChild([signal] {
      raise(signal);
      return 0;
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
  }
}

}  // namespace
}  // namespace catlabel
