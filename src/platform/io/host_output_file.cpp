#include "platform/io/host_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/file_access_impl.h"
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
std::unique_ptr<FileWriter> openHostAppend(const std::string& hostPath) {
  const int fd = open(hostPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) throwHostError(errno, hostPath, true);
  return makeFileWriter(fd, hostPath);
}

std::unique_ptr<FileWriter> openStandardOutput() {
  const int fd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) throwHostError(errno, "standard output");
  return makeFileWriter(fd, "standard output");
}

bool removeHostFile(const std::string& hostPath) { return unlink(hostPath.c_str()) == 0; }

}  // namespace catlabel
