#pragma once
// Worker processes of one call: each a fork of the caller that does its share
// and reports to the caller through a pipe of its own.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace catlabel {

struct WorkerProcess {
  pid_t pid = -1;
  int reports = -1;  // the read end of the worker's pipe; the caller closes it
};

// Runs work(fd) in a new process, fd being the write end of its pipe; the
// process ends with work's result. Throws std::runtime_error when no process
// can be made.
WorkerProcess startWorker(const std::function<int(int reportFd)>& work);
// The worker's exit status; 1 when a signal ended it.
int waitForWorker(pid_t pid);
// The processors this process may run on; at least 1.
int usableProcessorCount();

// A file in memory that this process writes through its path
// (/proc/self/fd/N), then takes back: a worker's listing, made as for a file.
class MemoryFile {
 public:
  MemoryFile();  // throws std::runtime_error when none can be made
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  const std::string& path() const { return path_; }
  // What was written since the last take, which empties the file.
  std::string take();

 private:
  int fd_;
  std::string path_;
};

// The whole of the bytes, however many writes it takes; false when the
// reader has gone or the write fails.
bool writeWhole(int fd, std::string_view bytes);

}  // namespace catlabel
