#include "platform/io/host_output_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/file_access_impl.h"
#include "platform/io/folder_lock.h"
#include "platform/io/host_errors.h"

namespace catlabel {

bool hostFileExists(const std::string& hostPath) {
  struct stat st{};
  return stat(hostPath.c_str(), &st) == 0;
}

int lastByteOfHostFile(const std::string& hostPath) {
  const int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st{};
  unsigned char byte = 0;
  const bool read = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
                    pread(fd, &byte, 1, st.st_size - 1) == 1;
  close(fd);
  return read ? byte : -1;
}

// A missing directory on the way is "path not found", as it is on a drive.
namespace {

bool sameFile(int fd, const std::string& hostPath) {
  struct stat opened{}, named{};
  return fstat(fd, &opened) == 0 && stat(hostPath.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

}  // namespace

// A run that waited for the lock while the run ahead removed the file it had
// created opens the path again, or its listing would go to no file at all.
std::unique_ptr<FileWriter> openHostAppend(const std::string& hostPath) {
  for (;;) {
    const int fd = open(hostPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) throwHostError(errno, hostPath, true);
    if (!lockWholeFile(fd) || sameFile(fd, hostPath)) return makeFileWriter(fd, hostPath);
    close(fd);
  }
}

// Runs started together may share one open standard output, which a lock of
// the open file would not tell apart: the lock is the process's own
// (fcntl), and closing the copy lets go of it. A pipe takes none.
std::unique_ptr<FileWriter> openStandardOutput() {
  const int fd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) throwHostError(errno, "standard output");
  lockProcessWholeFile(fd);
  return makeFileWriter(fd, "standard output");
}

bool standardOutputClosed() {
  pollfd output{STDOUT_FILENO, 0, 0};
  return poll(&output, 1, 0) == 1 && (output.revents & (POLLERR | POLLHUP)) != 0;
}

bool removeHostFileIfEmpty(const std::string& hostPath) {
  const int fd = open(hostPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st{};
  const bool removed = lockWholeFile(fd) && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 &&
                       sameFile(fd, hostPath) && unlink(hostPath.c_str()) == 0;
  close(fd);
  return removed;
}

}  // namespace catlabel
