/*
 * Forks worker processes that report through pipes, and provides what such workers need: a wait
 * for their exit status, a processor count, a file in memory and a complete write. startWorker
 * gives the caller the pid and the read end; the caller reads the reports, closes that end and
 * passes the pid to waitForWorker.
 */
#include "platform/host/worker_process.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace catlabel {

WorkerProcess startWorker(const std::function<int(int reportFd)>& work) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error(std::string("cannot make a pipe for a worker: ") + std::strerror(errno));
  // The child inherits a copy of unwritten output, so anything left in the buffers here could be
  // written twice.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    // Saved because close may change errno.
    const int error = errno;
    close(ends[0]);
    close(ends[1]);
    throw std::runtime_error(std::string("cannot start a worker process: ") + std::strerror(error));
  }
  if (pid == 0) {
    close(ends[0]);
    // Stays 1 when work throws; no exception may leave the child's branch and run on in the
    // caller's code.
    int status = 1;
    try {
      status = work(ends[1]);
    } catch (...) {
    }
    close(ends[1]);
    std::cout.flush();
    std::cerr.flush();
    _exit(status);  // the caller's buffers and handlers belong to the caller
  }
  // While the caller held this end open, its reads would not see the end of the pipe when the
  // worker is done.
  close(ends[1]);
  return {pid, ends[0]};
}

int waitForWorker(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int usableProcessorCount() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

MemoryFile::MemoryFile() : fd_(memfd_create("catlabel-listing", MFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error(std::string("cannot make a file in memory: ") + std::strerror(errno));
  path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() { close(fd_); }

std::string MemoryFile::take() {
  struct stat status {};
  if (fstat(fd_, &status) != 0 || status.st_size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    // pread takes its own position, so the descriptor's file offset plays no part.
    const ssize_t read = pread(fd_, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    got += static_cast<std::size_t>(read);
  }
  bytes.resize(got);
  if (ftruncate(fd_, 0) != 0) return bytes;
  return bytes;
}

bool writeWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace catlabel
