// Writes to a disk file. Each write reaches the host at once, so a failure is
// reported by the write that caused it. A replacing writer commits on close.
#include <unistd.h>

#include <cerrno>

#include "platform/io/file_access_impl.h"
#include "platform/io/host_errors.h"
#include "platform/io/host_replacement.h"
#include "platform/io/io_error.h"

namespace catlabel {

FileWriter::FileWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<FileWriter> makeFileWriter(std::unique_ptr<FileWriter::Impl> impl) {
  return std::unique_ptr<FileWriter>(new FileWriter(std::move(impl)));
}

std::unique_ptr<FileWriter> makeFileWriter(int fd, std::string name) {
  auto file = std::make_unique<FileWriter::Impl>();
  file->fd = fd;
  file->name = std::move(name);
  return makeFileWriter(std::move(file));
}

FileWriter::~FileWriter() {
  if (!impl_ || impl_->closed) return;
  if (impl_->replacing) {
    impl_->discard();
  } else if (impl_->fd >= 0) {
    ::close(impl_->fd);
  }
}

void FileWriter::Impl::discard() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  if (replacing && !tempPath.empty()) unlink(tempPath.c_str());
  closed = true;
}

std::size_t FileWriter::writeSome(std::string_view bytes) {
  if (impl_->closed) throw IoError(errorCode::badFileName, impl_->name + ": already closed");
  if (bytes.empty()) return 0;
  for (;;) {
    const ssize_t done = ::write(impl_->fd, bytes.data(), bytes.size());
    if (done > 0) return static_cast<std::size_t>(done);
    if (done < 0 && errno == EINTR) continue;
    impl_->failed = true;
    throwHostError(done < 0 ? errno : EIO, impl_->name);
  }
}

void FileWriter::write(std::string_view bytes) { writeAll(*this, bytes); }

void FileWriter::writeLine(std::string_view bytes) {
  std::string line(bytes);
  line += lineEndBytes;
  write(line);
}

// A replacing writer whose write failed keeps the old file: that failure was
// reported already, so closing it only throws the new copy away.
void FileWriter::close() {
  if (impl_->closed) return;
  if (impl_->replacing && impl_->failed) {
    impl_->discard();
    return;
  }
  int fd = impl_->fd;
  impl_->fd = -1;
  impl_->closed = true;
  if (impl_->replacing && fsync(fd) != 0) {
    int error = errno;
    ::close(fd);
    unlink(impl_->tempPath.c_str());
    throwHostError(error, impl_->name);
  }
  if (::close(fd) != 0 && errno != EINTR) {
    int error = errno;
    if (impl_->replacing) unlink(impl_->tempPath.c_str());
    throwHostError(error, impl_->name);
  }
  if (impl_->replacing && !putReplacementInPlace(impl_->tempPath, impl_->finalPath)) {
    int error = errno;
    unlink(impl_->tempPath.c_str());
    throwHostError(error, impl_->name);
  }
}

}  // namespace catlabel
