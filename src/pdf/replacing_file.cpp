#include "pdf/replacing_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace catlabel::pdf {

namespace {

// mkstemp makes the file private; a PDF gets the permissions of any new file.
mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string target) : target_(std::move(target)) {
  temporary_ = target_ + ".XXXXXX";
  const int fd = mkstemp(temporary_.data());
  if (fd < 0) {
    openError_ = std::strerror(errno);
    temporary_.clear();
    return;
  }
  fchmod(fd, newFileMode());
  file_ = fdopen(fd, "wb");
  if (!file_) {
    openError_ = std::strerror(errno);
    close(fd);
  }
}

ReplacingFile::~ReplacingFile() {
  if (file_) std::fclose(file_);
  if (!committed_ && !temporary_.empty()) std::remove(temporary_.c_str());
}

bool ReplacingFile::write(std::string_view bytes) {
  return file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

std::string ReplacingFile::commit() {
  if (!file_) return openError_;
  const bool flushed = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  const int flushError = errno;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!flushed || !closed) return std::strerror(flushed ? errno : flushError);
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return std::strerror(errno);
  committed_ = true;
  return {};
}

}  // namespace catlabel::pdf
