#include "platform/io/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace catlabel {

namespace {

bool tryLock(int fd) {
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

// flock has no time-out of its own: the lock is tried again, at first
// often and then less, until the time is up.
FolderLock::Result FolderLock::take(const std::string& hostFolder, std::chrono::milliseconds wait,
                                    std::unique_ptr<FolderLock>& lock) {
  const int fd = open(hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Result::unavailable;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  std::chrono::milliseconds pause{1};
  while (!tryLock(fd)) {
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      const bool busy = errno == EWOULDBLOCK;
      close(fd);
      return busy ? Result::busy : Result::unavailable;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds{50});
  }
  lock.reset(new FolderLock(fd));
  return Result::held;
}

FolderLock::~FolderLock() { close(fd_); }

bool lockWholeFile(int fd) {
  for (;;) {
    if (flock(fd, LOCK_EX) == 0) return true;
    if (errno != EINTR) return false;
  }
}

bool lockProcessWholeFile(int fd) {
  struct flock whole{};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;  // from the start, l_len 0: to any end
  for (;;) {
    if (fcntl(fd, F_SETLKW, &whole) == 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace catlabel
