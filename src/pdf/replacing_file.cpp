#include "pdf/replacing_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/io/host_paths.h"
#include "platform/io/host_replacement.h"

namespace catlabel::pdf {

namespace {

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isFileOrNothing(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

// A link to a file stays a link: the new file takes the place of the file
// that it names.
std::string fileBehindLinks(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  const std::string real = realHostPath(path);
  return real.empty() ? path : real;
}

// The old file goes to the backup name, or, where that is on another file
// system than the file behind a link, beside that file: the name it went
// to; empty when it could not be kept.
std::string keepAsBackup(const std::string& target, const std::string& backup) {
  if (std::rename(target.c_str(), backup.c_str()) == 0) return backup;
  if (errno != EXDEV || std::rename(target.c_str(), (target + "~").c_str()) != 0) return {};
  return target + "~";
}

}  // namespace

ReplacingFile::ReplacingFile(std::string target) : target_(fileBehindLinks(target)) {
  if (!isFileOrNothing(target_)) {
    openError_ = "not a file that a PDF can replace";
    return;
  }
  const int fd = createReplacement(target_, newHostFileMode(), temporary_);
  if (fd < 0) {
    openError_ = fail();
    return;
  }
  file_ = fdopen(fd, "wb");
  if (!file_) {
    openError_ = fail();
    close(fd);
  }
}

ReplacingFile::~ReplacingFile() {
  if (file_) std::fclose(file_);
  if (!committed_ && !temporary_.empty()) std::remove(temporary_.c_str());
}

std::string ReplacingFile::fail() {
  if (failure_ == 0) failure_ = errno;
  return std::strerror(errno);
}

bool ReplacingFile::write(std::string_view bytes) {
  if (!file_) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size()) return true;
  fail();
  return false;
}

std::string ReplacingFile::commit(const std::string& backup) {
  if (!file_) return openError_;
  const bool flushed = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  const int flushError = errno;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!flushed) errno = flushError;
  if (!flushed || !closed) return fail();
  std::string keptAs;
  if (!backup.empty() && isRegularFile(target_) && (keptAs = keepAsBackup(target_, backup)).empty()) return fail();
  if (!putReplacementInPlace(temporary_, target_)) {
    const std::string reason = fail();
    if (!keptAs.empty()) std::rename(keptAs.c_str(), target_.c_str());
    return reason;
  }
  committed_ = true;
  return {};
}

}  // namespace catlabel::pdf
