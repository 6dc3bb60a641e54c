#pragma once
// The bytes of a disk image file, read only through bounds-checked calls:
// every read is clipped to the image (or to the part of it in use, such as
// one partition), so nothing stored on a damaged image can make the program
// read outside it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/little_endian.h"

namespace catlabel {

class ImageBytes {
 public:
  // The regular file at hostPath, opened for reading; nullopt (errno set)
  // when it cannot be opened or is no regular file.
  static std::optional<ImageBytes> open(const std::string& hostPath);
  // An open descriptor of a regular file (a temporary copy), taken over:
  // it is closed with the last ImageBytes that reads it. The name is what
  // read errors report.
  static std::optional<ImageBytes> adopt(int fd, const std::string& name);

  std::uint64_t size() const { return size_; }
  // The open descriptor the bytes are read through.
  int descriptor() const;

  // Up to count bytes from offset, fewer where the image ends, none beyond
  // it. A host read failure throws IoError (57).
  std::size_t readAt(std::uint64_t offset, void* buffer, std::size_t count) const;
  std::string read(std::uint64_t offset, std::size_t count) const;

  // The part [start, start + length) of this one, clipped to it; offsets of
  // the part count from its start.
  ImageBytes part(std::uint64_t start, std::uint64_t length) const;

 private:
  struct HostFile;
  ImageBytes(std::shared_ptr<const HostFile> file, std::uint64_t start, std::uint64_t size)
      : file_(std::move(file)), start_(start), size_(size) {}
  std::shared_ptr<const HostFile> file_;
  std::uint64_t start_ = 0;
  std::uint64_t size_ = 0;
};

// A run of bytes of an image: where a piece of a file's data lies.
struct ImageExtent {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  bool operator==(const ImageExtent&) const = default;
};

// A file's data: runs of an image read as one stream of bytes. The runs are
// cut where the image ends and where the wanted length is reached, so the
// length is exactly what can be read.
class ImageRuns {
 public:
  ImageRuns(ImageBytes bytes, const std::vector<ImageExtent>& extents, std::uint64_t wantedLength);

  std::uint64_t length() const { return length_; }
  std::size_t readAt(std::uint64_t position, unsigned char* buffer, std::size_t count) const;

 private:
  ImageBytes bytes_;
  std::vector<ImageExtent> extents_;
  std::vector<std::uint64_t> starts_;  // the stream position of each run
  std::uint64_t length_ = 0;
};

// Fields of a record read from an image, little-endian; a field that lies
// beyond the bytes read counts as 0, so a cut-off record reads as empty.
struct ImageFields {
  std::string_view bytes;
  std::uint32_t u8(std::size_t offset) const { return le8(bytes, offset).value_or(0); }
  std::uint32_t u16(std::size_t offset) const { return le16(bytes, offset).value_or(0); }
  std::uint32_t u32(std::size_t offset) const { return le32(bytes, offset).value_or(0); }
  std::string_view text(std::size_t offset, std::size_t count) const {
    return offset < bytes.size() ? bytes.substr(offset, count) : std::string_view{};
  }
};

}  // namespace catlabel
