#pragma once
// Free space and volume labels in the form a disk reports them.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/volume/file_info.h"

namespace catlabel {

enum class VolumeKind { unknown, fat, iso, host };

// What tells one disk from another, whatever drive letter it is under: a
// FAT volume by its serial number and label, an ISO by its volume id and
// creation date, a host folder by its file system's UUID and its path there.
// source is where it was read from: the image file or the host folder.
struct VolumeIdentity {
  VolumeKind kind = VolumeKind::unknown;
  std::string serialNumber;    // FAT: "1234-ABCD", empty without an extended boot sector
  std::string label;           // FAT: the volume label, trimmed
  std::string volumeId;        // ISO: the primary descriptor's volume identifier, trimmed
  std::string creationDate;    // ISO: the descriptor's 17-byte creation date as digits
  std::string fileSystemUuid;  // host: the UUID, or the file system id when it has none
  std::string folderPath;      // host: the folder's path from the file system's mount point
  std::string source;
  bool operator==(const VolumeIdentity&) const = default;
};

// 512-byte sectors, with the smallest power-of-two cluster that keeps both
// cluster counts within 16 bits (counts beyond the largest cluster are capped).
FreeSpace freeSpaceFrom(std::uint64_t totalBytes, std::uint64_t freeBytes);

// A label as /dev/disk/by-label names it ("MY\x20DISK") as the 11-character
// label field ("MY DISK    "). Characters outside printable ASCII become "_".
std::string labelField(std::string_view udevName);

}  // namespace catlabel
