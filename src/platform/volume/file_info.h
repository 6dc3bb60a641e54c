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

// An entry's DOS attribute bits, as a FAT directory entry holds them; host
// files have read-only and hidden, CDs hidden.
namespace dosAttribute {
inline constexpr std::uint8_t readOnly = 0x01, hidden = 0x02, system = 0x04, archive = 0x20;
}  // namespace dosAttribute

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

// A date and time from a clock that reaches beyond what a directory entry
// holds: years before 1980 become 1980-01-01 00:00:00, years after 2107
// become 2107-12-31 23:59:58, and seconds are rounded down to even.
inline void setDateTime(FileInfo& info, int year, int month, int day, int hour, int minute, int second) {
  if (year < 1980) {
    year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  } else if (year > 2107) {
    year = 2107, month = 12, day = 31, hour = 23, minute = 59, second = 58;
  }
  info.year = year;
  info.month = month;
  info.day = day;
  info.hour = hour;
  info.minute = minute;
  info.second = (second > 58 ? 58 : second) & ~1;
}

}  // namespace catlabel
