#pragma once
// The reader of the packed kinds (7Z, RAR, CAB, tar and its compressed
// forms) over one archive's bytes, through libarchive.
#include <archive.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/archive_reader.h"
#include "platform/io/byte_source.h"
#include "platform/volume/file_info.h"

namespace catlabel {

// How much one archive may cost before its listing is given up: a member
// list that needs more input or time reads as unreadable. A compressed tar
// is read whole to be listed, so these bound a slow or hostile archive.
struct PackedLimits {
  std::uint64_t maxInputBytes = 512ull * 1024 * 1024;
  std::chrono::steady_clock::duration maxTime = std::chrono::seconds(10);
};

class PackedArchive {
 public:
  PackedArchive(ByteSource& source, PackedLimits limits);
  ~PackedArchive();
  PackedArchive(const PackedArchive&) = delete;
  PackedArchive& operator=(const PackedArchive&) = delete;

  ArchiveStatus open();
  // The next file member (folders are passed over): its stored path as CP437
  // bytes, its date, time and size.
  ArchiveStatus next(std::string& name, FileInfo& info);

 private:
  static la_ssize_t readBlock(archive* handle, void* self, const void** block);
  static la_int64_t seekTo(archive* handle, void* self, la_int64_t offset, int whence);
  static la_int64_t skipBytes(archive* handle, void* self, la_int64_t request);
  bool withinBounds();

  ByteSource& source_;
  PackedLimits limits_;
  std::vector<char> buffer_;
  archive* handle_;
  std::uint64_t bytesRead_ = 0;
  std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace catlabel
