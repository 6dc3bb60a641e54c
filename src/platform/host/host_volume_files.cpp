// Opening the files of a host directory drive. Only regular files are ever
// opened: a FIFO or device that happens to carry a file's name could
// otherwise block a reader.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/file_access_impl.h"
#include "platform/io/host_errors.h"
#include "platform/io/host_paths.h"
#include "platform/io/host_replacement.h"
#include "platform/host/host_volume.h"
#include "platform/io/io_error.h"
#include "platform/volume/short_names.h"

namespace catlabel {

// Settles which host file a name stands for before anything is opened. An existing file keeps its
// host name, whatever its short name. For reading, anything else is not found. For writing, a new
// file takes the upper-cased name, so "new.txt" in "/srv" becomes "/srv/NEW.TXT"; a name held by
// something other than a file, or one that is no short name, is refused.
HostVolume::FileTarget HostVolume::fileTarget(const DirectoryComponents& directory, const std::string& name,
                                              const std::string& shownName, bool forWriting) {
  ResolvedName resolved = resolveName(directory, name, false);
  const HostEntry* entry = findEntry(resolved);
  // Set for an entry of any kind, but one that is not a file throws below, so a target that is
  // returned with exists set belongs to a file.
  FileTarget target{resolved.directoryHost, {}, entry != nullptr};
  if (entry && entry->kind == EntryKind::file) {
    target.hostPath = joinHostPath(resolved.directoryHost, entry->hostName);
  } else if (!forWriting) {
    throw IoError(errorCode::fileNotFound, shownName);
  } else if (entry || !isShortName(resolved.name)) {
    throw IoError(errorCode::badFileName, shownName);
  } else {
    target.hostPath = joinHostPath(resolved.directoryHost, resolved.name);
  }
  return target;
}

namespace {

// Opened without blocking, then refused unless it is a regular file.
int openRegular(int dirFd, const std::string& hostName, int flags, const std::string& name, int notRegularCode,
                struct stat& st) {
  // Without O_NONBLOCK, opening a FIFO could wait for its other end before the type check is
  // reached. O_NOCTTY keeps a terminal from becoming the controlling one. The mode counts only
  // when O_CREAT makes the file, and the umask narrows it.
  int fd = openat(dirFd, hostName.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) throwHostError(errno, name);
  // The check is made on the open descriptor rather than the path, so what was checked is what
  // will be read or written, even if the name is moved meanwhile.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    throw IoError(notRegularCode, name);
  }
  // Non-blocking mode served only the open. The other flags are read back and kept, so O_APPEND
  // survives.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

int openRegular(const std::string& hostPath, int flags, const std::string& name, int notRegularCode) {
  struct stat st;
  return openRegular(AT_FDCWD, hostPath, flags, name, notRegularCode, st);
}

}  // namespace

std::unique_ptr<FileReader> openHostReader(int dirFd, const std::string& name, const std::string& shownName,
                                           int notRegularCode) {
  auto file = std::make_unique<FileReader::Impl>();
  file->name = shownName;
  struct stat st;
  // This call fills st, so the size below must be taken after it. The size is the one at opening;
  // later growth does not change it.
  file->readFromHostFile(openRegular(dirFd, name, O_RDONLY, file->name, notRegularCode, st));
  file->size = static_cast<std::uint64_t>(st.st_size);
  return makeFileReader(std::move(file));
}

std::unique_ptr<FileReader> HostVolume::openRead(const DirectoryComponents& directory, const std::string& name,
                                                 const std::string& shownName) {
  FileTarget target = fileTarget(directory, name, shownName, false);
  // The entry was a file when listed; if something else has its name by now, the open refuses it
  // with the same code as a missing file.
  return openHostReader(AT_FDCWD, target.hostPath, shownName, errorCode::fileNotFound);
}

std::unique_ptr<FileWriter> HostVolume::openWrite(const DirectoryComponents& directory, const std::string& name,
                                                  WriteMode mode, const std::string& shownName) {
  FileTarget target = fileTarget(directory, name, shownName, true);
  switch (mode) {
    case WriteMode::truncate: return openWriter(target, O_TRUNC, shownName);
    case WriteMode::append: return openWriter(target, O_APPEND, shownName);
    case WriteMode::replace: return openReplace(target, shownName);
  }
  // Reached only by a mode value outside the three cases, since each of them returns.
  throw IoError(errorCode::badFileName, shownName);
}

// Truncation waits for the type check, so it never reaches a device.
std::unique_ptr<FileWriter> HostVolume::openWriter(const FileTarget& target, int openFlags,
                                                   const std::string& shownName) {
  // O_TRUNC is held back and the rest passed on: truncate opens with O_WRONLY and O_CREAT, append
  // with those and O_APPEND.
  const int fd =
      openRegular(target.hostPath, O_WRONLY | O_CREAT | (openFlags & ~O_TRUNC), shownName, errorCode::badFileName);
  // The open may have created a name the cached listing lacks. Forgetting comes before the
  // truncation, so it happens even when that fails.
  shared_.cache.forget(target.directoryHost);
  if ((openFlags & O_TRUNC) && ftruncate(fd, 0) != 0) {
    // Saved first, because close may overwrite errno.
    int error = errno;
    close(fd);
    throwHostError(error, shownName);
  }
  return makeFileWriter(fd, shownName);
}

// Writes a new file beside the old one; close() renames it into place.
std::unique_ptr<FileWriter> HostVolume::openReplace(const FileTarget& target, const std::string& shownName) {
  std::string finalPath = target.hostPath;
  // The mode for a file that is not there yet; an existing one hands on its own permission bits
  // below, as the new copy is a separate file that would otherwise lose them.
  unsigned mode = newHostFileMode();
  if (target.exists) {
    // The new copy goes where the old file really is, so a link to it stays.
    std::string real = realHostPath(target.hostPath);
    // When the real path cannot be found, the path from the listing is kept.
    if (!real.empty()) finalPath = real;
    struct stat st;
    if (stat(finalPath.c_str(), &st) == 0) mode = st.st_mode & 07777;
  }
  std::unique_ptr<FileWriter> writer = openReplacingHostFile(finalPath, mode, shownName);
  shared_.cache.forget(target.directoryHost);
  return writer;
}

// Opens only the temporary file. The final path, the temporary path and the replacing mark travel
// in the Impl, since the rename has to wait until the writer is closed.
std::unique_ptr<FileWriter> openReplacingHostFile(const std::string& finalPath, unsigned mode,
                                                  const std::string& shownName) {
  auto file = std::make_unique<FileWriter::Impl>();
  file->name = shownName;
  file->replacing = true;
  file->finalPath = finalPath;
  // Also fills in tempPath, which the writer needs later to find the file it has to rename.
  file->fd = createReplacement(finalPath, mode, file->tempPath);
  if (file->fd < 0) throwHostError(errno, file->name);
  return makeFileWriter(std::move(file));
}

}  // namespace catlabel
