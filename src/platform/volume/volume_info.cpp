#include "platform/volume/volume_info.h"

#include <algorithm>

namespace catlabel {

FreeSpace freeSpaceFrom(std::uint64_t totalBytes, std::uint64_t freeBytes) {
  constexpr std::uint64_t sectorSize = 512;
  constexpr std::uint64_t maxCount = 0xFFFF;
  std::uint64_t totalSectors = totalBytes / sectorSize;
  std::uint64_t freeSectors = std::min(freeBytes, totalBytes) / sectorSize;
  std::uint64_t perCluster = 1;
  while (perCluster < 0x8000 && (totalSectors / perCluster > maxCount || freeSectors / perCluster > maxCount))
    perCluster *= 2;
  FreeSpace space;
  space.bytesPerSector = static_cast<std::uint16_t>(sectorSize);
  space.sectorsPerCluster = static_cast<std::uint16_t>(perCluster);
  space.totalClusters = static_cast<std::uint16_t>(std::min(totalSectors / perCluster, maxCount));
  space.freeClusters = static_cast<std::uint16_t>(std::min(freeSectors / perCluster, maxCount));
  return space;
}

std::string labelField(std::string_view udevName) {
  std::string label;
  for (std::size_t i = 0; i < udevName.size() && label.size() < 11; ++i) {
    unsigned char c = static_cast<unsigned char>(udevName[i]);
    auto hex = [](char h) -> int {
      if (h >= '0' && h <= '9') return h - '0';
      if (h >= 'a' && h <= 'f') return h - 'a' + 10;
      if (h >= 'A' && h <= 'F') return h - 'A' + 10;
      return -1;
    };
    if (c == '\\' && i + 3 < udevName.size() && udevName[i + 1] == 'x' && hex(udevName[i + 2]) >= 0 &&
        hex(udevName[i + 3]) >= 0) {
      c = static_cast<unsigned char>(hex(udevName[i + 2]) * 16 + hex(udevName[i + 3]));
      i += 3;
    }
    label.push_back(c >= 32 && c < 127 ? static_cast<char>(c) : '_');
  }
  label.resize(11, ' ');
  return label;
}

}  // namespace catlabel
