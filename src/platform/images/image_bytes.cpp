/*
 * Opens a host file and serves reads from it by position. Windows made by part() share one
 * reference-counted HostFile and differ only in start and size, so a window keeps the file open
 * even after the ImageBytes it came from is gone. ImageRuns lays scattered extents end to end and
 * turns each stream position back into an image offset for ImageBytes::readAt.
 */
#include "platform/images/image_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/io/host_errors.h"

namespace catlabel {

struct ImageBytes::HostFile {
  int fd = -1;
  std::string name;
  ~HostFile() {
    if (fd >= 0) close(fd);
  }
};

std::optional<ImageBytes> ImageBytes::open(const std::string& hostPath) {
  // Without blocking, so that a FIFO given by mistake cannot stop the program.
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  return adopt(fd, hostPath);
}

std::optional<ImageBytes> ImageBytes::adopt(int fd, const std::string& name) {
  auto file = std::make_shared<HostFile>();
  file->name = name;
  // Handed over before the checks below, so each failing return also closes the descriptor.
  file->fd = fd;
  struct stat st;
  if (fstat(file->fd, &st) != 0) return std::nullopt;
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return std::nullopt;
  }
  return ImageBytes(std::move(file), 0, static_cast<std::uint64_t>(st.st_size));
}

int ImageBytes::descriptor() const { return file_->fd; }

std::size_t ImageBytes::readAt(std::uint64_t offset, void* buffer, std::size_t count) const {
  if (offset >= size_) return 0;
  // Compared by subtraction, since offset + count could wrap around.
  count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t got = pread(file_->fd, out + done, count - done, static_cast<off_t>(start_ + offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throwHostError(errno, file_->name);
    if (got == 0) break;  // the file became shorter since it was opened
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::string ImageBytes::read(std::uint64_t offset, std::size_t count) const {
  // Clipped before allocating, so a huge count costs no more memory than the image has bytes left.
  std::string bytes(static_cast<std::size_t>(offset < size_ ? std::min<std::uint64_t>(count, size_ - offset) : 0), '\0');
  bytes.resize(readAt(offset, bytes.data(), bytes.size()));
  return bytes;
}

ImageBytes ImageBytes::part(std::uint64_t start, std::uint64_t length) const {
  start = std::min(start, size_);
  // Needs the clipped start, or the subtraction could wrap: part(600, 1000) of 1000 bytes gives
  // 400.
  length = std::min(length, size_ - start);
  return ImageBytes(file_, start_ + start, length);
}

ImageRuns::ImageRuns(ImageBytes bytes, const std::vector<ImageExtent>& extents, std::uint64_t wantedLength)
    : bytes_(std::move(bytes)) {
  for (const ImageExtent& extent : extents) {
    if (length_ >= wantedLength || extent.offset >= bytes_.size()) break;
    const std::uint64_t inImage = std::min(extent.length, bytes_.size() - extent.offset);
    const std::uint64_t taken = std::min(inImage, wantedLength - length_);
    // Empty runs are left out so that starts_ rises strictly and each position belongs to one run.
    if (taken == 0) continue;
    starts_.push_back(length_);
    extents_.push_back({extent.offset, taken});
    length_ += taken;
    if (inImage < extent.length) break;  // the image ends inside this run
  }
}

std::size_t ImageRuns::readAt(std::uint64_t position, unsigned char* buffer, std::size_t count) const {
  if (position >= length_) return 0;
  std::size_t done = 0;
  // Finds the first run starting after position; the one before holds it. With starts 0 and 1024,
  // position 1500 gives index 1, 476 bytes in. The first start is 0, so the index cannot go below
  // zero.
  auto run = std::upper_bound(starts_.begin(), starts_.end(), position);
  for (std::size_t index = static_cast<std::size_t>(run - starts_.begin()) - 1;
       index < extents_.size() && done < count; ++index) {
    const std::uint64_t within = position + done - starts_[index];
    const std::uint64_t left = extents_[index].length - within;
    const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(left, count - done));
    const std::size_t got = bytes_.readAt(extents_[index].offset + within, buffer + done, chunk);
    done += got;
    // Going on would put the next run's bytes where the lacking ones belong.
    if (got < chunk) break;
  }
  return done;
}

}  // namespace catlabel
