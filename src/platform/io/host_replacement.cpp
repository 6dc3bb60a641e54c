/*
 * Makes the two ends of a safe file replacement: createReplacement opens a temporary file beside
 * the target, and once the caller has written, synced and closed it, putReplacementInPlace renames
 * it. Sharing a directory keeps both names on one file system, which rename needs.
 */
#include "platform/io/host_replacement.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/io/replacement_names.h"

namespace catlabel {

namespace {

// The directory part of a host path, with its slash; empty for a bare name.
std::string directoryOf(const std::string& hostPath) { return hostPath.substr(0, hostPath.find_last_of('/') + 1); }

}  // namespace

unsigned newHostFileMode() {
  // The umask can only be read by setting it, so it is put back at once; 022 gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

int createReplacement(const std::string& finalPath, unsigned mode, std::string& tempPath) {
  const std::string pattern = replacementTemplate(directoryOf(finalPath));
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  tempPath = name.data();
  fchmod(fd, static_cast<mode_t>(mode));  // mkostemp makes the file private
  return fd;
}

bool putReplacementInPlace(const std::string& tempPath, const std::string& finalPath) {
  if (std::rename(tempPath.c_str(), finalPath.c_str()) != 0) return false;
  const std::string directory = directoryOf(finalPath);
  const int dirFd = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    // Its result does not count: the rename has already happened, and false would tell the caller
    // that the replacement is still there.
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

}  // namespace catlabel
