#include "platform/io/spilling_records.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace catlabel {

namespace {

// A file in TMPDIR (or /tmp) that is unlinked as soon as it is open.
int anonymousTemporaryFile() {
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = std::string(folder != nullptr && folder[0] != '\0' ? folder : "/tmp") + "/catlabel-XXXXXX";
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) unlink(pattern.c_str());
  return fd;
}

bool writeAll(int fd, const char* bytes, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t written = pwrite(fd, bytes, size, at);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
    at += written;
  }
  return true;
}

}  // namespace

SpillingRecords::SpillingRecords(std::size_t recordSize, std::size_t memoryLimit)
    : recordSize_(recordSize), memoryLimit_(memoryLimit) {}

SpillingRecords::~SpillingRecords() { clear(); }

void SpillingRecords::clear() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  memory_.clear();
  memory_.shrink_to_fit();
  count_ = 0;
}

// What memory holds moves to the file, which takes every record after it.
bool SpillingRecords::spill() {
  fd_ = anonymousTemporaryFile();
  if (fd_ < 0) return false;
  if (!writeAll(fd_, memory_.data(), memory_.size(), 0)) {
    close(fd_);
    fd_ = -1;
    return false;
  }
  memory_.clear();
  memory_.shrink_to_fit();
  return true;
}

bool SpillingRecords::append(std::string_view record) {
  std::string whole(record.substr(0, recordSize_));
  whole.resize(recordSize_, ' ');
  if (fd_ < 0 && memory_.size() + recordSize_ > memoryLimit_ && !spill()) return false;
  if (fd_ >= 0) {
    if (!writeAll(fd_, whole.data(), whole.size(), static_cast<off_t>(count_ * recordSize_))) return false;
  } else {
    memory_ += whole;
  }
  ++count_;
  return true;
}

std::string SpillingRecords::at(std::size_t index) const {
  std::string record(recordSize_, ' ');
  if (index >= count_) return record;
  if (fd_ < 0) return memory_.substr(index * recordSize_, recordSize_);
  const ssize_t got = pread(fd_, record.data(), recordSize_, static_cast<off_t>(index * recordSize_));
  if (got != static_cast<ssize_t>(recordSize_)) record.assign(recordSize_, ' ');
  return record;
}

}  // namespace catlabel
