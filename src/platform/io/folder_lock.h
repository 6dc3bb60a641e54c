#pragma once
// An advisory lock on a host folder (flock on the folder itself), for the
// state that runs side by side share there. The kernel lets go of it when
// the process ends, however it ends, and no child process inherits it.
#include <chrono>
#include <memory>
#include <string>

namespace catlabel {

class FolderLock {
 public:
  enum class Result { held, busy, unavailable };

  // Waits for the lock at most for the given time. busy: another process
  // held it all that time; unavailable: the folder cannot be opened (then
  // there is nothing to share, and whatever is saved there fails on its own).
  static Result take(const std::string& hostFolder, std::chrono::milliseconds wait,
                     std::unique_ptr<FolderLock>& lock);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

// An exclusive lock on an open file (flock), waited for without bound, and
// released when the file is closed. False when the file takes no lock.
bool lockWholeFile(int fd);
// The same as a lock of the process (fcntl), for a file that several
// processes may share one open description of; released when the process
// closes any descriptor of the file.
bool lockProcessWholeFile(int fd);

}  // namespace catlabel
