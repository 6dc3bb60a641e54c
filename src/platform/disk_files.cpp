// Opening files by drive path. Only regular files are ever opened: a FIFO or
// device that happens to carry a file's name could otherwise block a reader.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/disk_services.h"
#include "platform/disk_services_impl.h"
#include "platform/file_access_impl.h"
#include "platform/host_errors.h"
#include "platform/io_error.h"
#include "platform/replacement_names.h"
#include "platform/short_names.h"
#include "platform/wildcard.h"

namespace catlabel {

DiskServices::Impl::FileTarget DiskServices::Impl::fileTarget(std::string_view path, bool forWriting) {
  if (path.empty() || path.size() > maxFilePathLength) throw IoError(errorCode::badFileName, std::string(path));
  ResolvedName resolved = resolveName(path, false);
  if (resolved.name.empty() || hasWildcards(resolved.name)) throw IoError(errorCode::badFileName, std::string(path));
  const HostEntry* entry = findEntry(resolved);
  FileTarget target{resolved.directoryHost, {}, entry != nullptr};
  if (entry && entry->kind == EntryKind::file) {
    target.hostPath = joinHostPath(resolved.directoryHost, entry->hostName);
  } else if (!forWriting) {
    throw IoError(errorCode::fileNotFound, std::string(path));
  } else if (entry || !isShortName(resolved.name)) {
    throw IoError(errorCode::badFileName, std::string(path));
  } else {
    target.hostPath = joinHostPath(resolved.directoryHost, resolved.name);
  }
  return target;
}

namespace {

// Opened without blocking, then refused unless it is a regular file.
int openRegular(const std::string& hostPath, int flags, const std::string& name, int notRegularCode) {
  int fd = open(hostPath.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) throwHostError(errno, name);
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    throw IoError(notRegularCode, name);
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

mode_t creationMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::unique_ptr<FileReader> DiskServices::openRead(std::string_view path) {
  Impl::FileTarget target = impl_->fileTarget(path, false);
  auto file = std::make_unique<FileReader::Impl>();
  file->name = std::string(path);
  file->fd = openRegular(target.hostPath, O_RDONLY, file->name, errorCode::fileNotFound);
  struct stat st;
  fstat(file->fd, &st);
  file->size = static_cast<std::uint64_t>(st.st_size);
  return std::unique_ptr<FileReader>(new FileReader(std::move(file)));
}

// Truncation waits for the type check, so it never reaches a device.
std::unique_ptr<FileWriter> DiskServices::openWriter(std::string_view path, int openFlags) {
  Impl::FileTarget target = impl_->fileTarget(path, true);
  auto file = std::make_unique<FileWriter::Impl>();
  file->name = std::string(path);
  file->fd = openRegular(target.hostPath, O_WRONLY | O_CREAT | (openFlags & ~O_TRUNC), file->name,
                         errorCode::badFileName);
  impl_->cache.forget(target.directoryHost);
  if ((openFlags & O_TRUNC) && ftruncate(file->fd, 0) != 0) {
    int error = errno;
    close(file->fd);
    throwHostError(error, file->name);
  }
  return std::unique_ptr<FileWriter>(new FileWriter(std::move(file)));
}

std::unique_ptr<FileWriter> DiskServices::openWrite(std::string_view path) { return openWriter(path, O_TRUNC); }

std::unique_ptr<FileWriter> DiskServices::openAppend(std::string_view path) { return openWriter(path, O_APPEND); }

std::unique_ptr<FileWriter> DiskServices::openReplace(std::string_view path) {
  Impl::FileTarget target = impl_->fileTarget(path, true);
  auto file = std::make_unique<FileWriter::Impl>();
  file->name = std::string(path);
  file->replacing = true;
  file->finalPath = target.hostPath;
  mode_t mode = creationMode();
  if (target.exists) {
    // The new copy goes where the old file really is, so a link to it stays.
    std::string real = realHostPath(target.hostPath);
    if (!real.empty()) file->finalPath = real;
    struct stat st;
    if (stat(file->finalPath.c_str(), &st) == 0) mode = st.st_mode & 07777;
  }
  std::string pattern = replacementTemplate(file->finalPath.substr(0, file->finalPath.find_last_of('/') + 1));
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  file->fd = mkostemp(name.data(), O_CLOEXEC);
  if (file->fd < 0) throwHostError(errno, file->name);
  file->tempPath = name.data();
  fchmod(file->fd, mode);
  impl_->cache.forget(target.directoryHost);
  return std::unique_ptr<FileWriter>(new FileWriter(std::move(file)));
}

std::unique_ptr<FileWriter> DiskServices::openHostForWriting(const std::string& hostPath) {
  auto file = std::make_unique<FileWriter::Impl>();
  file->name = hostPath;
  file->fd = open(hostPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (file->fd < 0) throwHostError(errno, hostPath);
  return std::unique_ptr<FileWriter>(new FileWriter(std::move(file)));
}

}  // namespace catlabel
