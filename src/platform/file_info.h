#pragma once
#include <cstdint>

namespace catlabel {

// The date, time and size of one disk file or archive member.
struct FileInfo {
  int year = 0;  // 1980..2107; 0 when the entry was not found
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;  // even
  std::uint32_t size = 0;
  bool operator==(const FileInfo&) const = default;
};

// Free space of a drive as the disk reports it.
struct FreeSpace {
  std::uint16_t bytesPerSector = 0;
  std::uint16_t sectorsPerCluster = 0;
  std::uint16_t freeClusters = 0;
  std::uint16_t totalClusters = 0;
  bool operator==(const FreeSpace&) const = default;
};

// Packed directory-entry date and time words.
inline void unpackDate(std::uint16_t date, FileInfo& info) {
  info.year = 1980 + (date >> 9);
  info.month = (date >> 5) & 15;
  info.day = date & 31;
}
inline void unpackTime(std::uint16_t time, FileInfo& info) {
  info.hour = time >> 11;
  info.minute = (time >> 5) & 63;
  info.second = 2 * (time & 31);
}

}  // namespace catlabel
