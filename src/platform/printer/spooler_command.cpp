#include "platform/printer/spooler_command.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace catlabel {

namespace {

constexpr auto pollInterval = std::chrono::milliseconds(2);
constexpr double stopSeconds = 0.5;

struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;

  explicit SpawnSetup(int readEnd) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, readEnd, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_init(&attributes);
    // Its own group, so that stopping it stops whatever it started; and the
    // default SIGPIPE, which the program itself ignores.
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
};

}  // namespace

SpoolerCommand::SpoolerCommand(const std::string& command) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  SpawnSetup setup(ends[0]);
  const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t pid = -1;
  const int failed =
      posix_spawn(&pid, "/bin/sh", &setup.actions, &setup.attributes, const_cast<char* const*>(arguments), environ);
  ::close(ends[0]);
  if (failed != 0) {
    ::close(ends[1]);
    return;
  }
  pid_ = pid;
  input_ = ends[1];
  fcntl(input_, F_SETFL, fcntl(input_, F_GETFL) | O_NONBLOCK);
}

SpoolerCommand::~SpoolerCommand() {
  if (pid_ > 0 && !ended_) stop();
  if (input_ >= 0) ::close(input_);
}

bool SpoolerCommand::hasEnded() {
  if (ended_ || pid_ <= 0) return true;
  int status = 0;
  pid_t done;
  do done = waitpid(pid_, &status, WNOHANG);
  while (done < 0 && errno == EINTR);
  if (done == 0) return false;
  ended_ = true;
  status_ = done == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

BoundedWrite SpoolerCommand::write(std::string_view bytes, double seconds) {
  if (input_ < 0) return {0, EPIPE};
  return writeWithin(input_, bytes, seconds);
}

SpoolerCommand::Verdict SpoolerCommand::finish(double seconds) {
  if (input_ >= 0) ::close(input_);
  input_ = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!hasEnded()) {
    if (std::chrono::steady_clock::now() >= deadline) return Verdict::stillRunning;
    std::this_thread::sleep_for(pollInterval);
  }
  return succeeded() ? Verdict::printed : Verdict::failed;
}

pid_t SpoolerCommand::release() {
  const pid_t pid = ended_ ? -1 : pid_;
  pid_ = -1;
  return pid;
}

// Asked to end first; a command that does not is ended for certain.
void SpoolerCommand::stop() {
  if (input_ >= 0) ::close(input_);
  input_ = -1;
  kill(-pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(stopSeconds);
  while (!hasEnded()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(-pid_, SIGKILL);
      while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
      }
      ended_ = true;
      status_ = -1;
      return;
    }
    std::this_thread::sleep_for(pollInterval);
  }
}

bool reapIfEnded(pid_t pid) {
  pid_t done;
  do done = waitpid(pid, nullptr, WNOHANG);
  while (done < 0 && errno == EINTR);
  return done != 0;
}

}  // namespace catlabel
