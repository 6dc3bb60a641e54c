#include "platform/images/mbr_partitions.h"

#include <algorithm>

namespace catlabel {

namespace {

constexpr std::uint64_t sectorBytes = 512;
constexpr std::size_t tableOffset = 446;
constexpr std::size_t entryBytes = 16;

// FAT12, FAT16 (small, large, LBA) and FAT32 (CHS, LBA), and their hidden forms.
bool isFatType(std::uint32_t type) {
  constexpr unsigned char fatTypes[] = {0x01, 0x04, 0x06, 0x0B, 0x0C, 0x0E};
  return std::any_of(std::begin(fatTypes), std::end(fatTypes),
                     [&](unsigned char fat) { return type == fat || type == (fat | 0x10u); });
}

}  // namespace

std::vector<ImageBytes> fatPartitions(const ImageBytes& image) {
  const std::string sector = image.read(0, sectorBytes);
  const ImageFields mbr{sector};
  std::vector<ImageBytes> partitions;
  if (sector.size() < sectorBytes || mbr.u16(510) != 0xAA55) return partitions;
  for (std::size_t slot = 0; slot < 4; ++slot) {
    const ImageFields entry{mbr.text(tableOffset + slot * entryBytes, entryBytes)};
    // A boot flag other than these means the sector is no partition table.
    if (entry.u8(0) != 0x00 && entry.u8(0) != 0x80) return {};
    const std::uint64_t start = entry.u32(8), sectors = entry.u32(12);
    if (!isFatType(entry.u8(4)) || start == 0 || sectors == 0) continue;
    partitions.push_back(image.part(start * sectorBytes, sectors * sectorBytes));
  }
  return partitions;
}

}  // namespace catlabel
