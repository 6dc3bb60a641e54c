#include "platform/fat_boot_sector.h"

#include <cstdio>

#include <algorithm>

#include "platform/cp437.h"
#include "platform/image_bytes.h"

namespace catlabel {

namespace {

constexpr std::size_t entryBytes = 32;
constexpr std::string_view noLabel = "NO NAME    ";

bool isPowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

// The checks a DOS or Linux driver makes before it trusts a BPB.
bool plausible(const ImageFields& boot) {
  const std::uint32_t jump = boot.u8(0);
  const std::uint32_t bytesPerSector = boot.u16(11);
  const std::uint32_t media = boot.u8(21);
  return boot.bytes.size() >= 512 && (jump == 0xEB || jump == 0xE9) && bytesPerSector >= 512 &&
         bytesPerSector <= 4096 && isPowerOfTwo(bytesPerSector) && isPowerOfTwo(boot.u8(13)) && boot.u16(14) >= 1 &&
         boot.u8(16) >= 1 && (media == 0xF0 || media >= 0xF8);
}

// A label of the boot sector's extended BPB; the default "NO NAME" is none.
std::string bootLabelAt(const ImageFields& boot, std::size_t signatureOffset) {
  if (boot.u8(signatureOffset) != 0x29) return {};
  std::string label(boot.text(signatureOffset + 5, 11));
  if (label.size() != 11 || label == noLabel) return {};
  return controlBytesReplaced(std::move(label));
}

// The volume serial number of the extended BPB, written as DOS shows it.
std::string serialNumberAt(const ImageFields& boot, std::size_t signatureOffset) {
  if (boot.u8(signatureOffset) != 0x29) return {};
  const std::uint32_t serial = boot.u32(signatureOffset + 1);
  char text[10];
  std::snprintf(text, sizeof text, "%04X-%04X", static_cast<unsigned>(serial >> 16), static_cast<unsigned>(serial & 0xFFFF));
  return text;
}

// The highest cluster number a FAT of this type and size can describe:
// values from there up are reserved, bad or end marks.
std::uint32_t highestCluster(FatType type, std::uint64_t fatBytes) {
  const std::uint64_t entries = type == FatType::fat12   ? fatBytes * 2 / 3
                                : type == FatType::fat16 ? fatBytes / 2
                                                         : fatBytes / 4;
  if (entries < 3) return 0;
  const std::uint64_t reservedFrom = type == FatType::fat12 ? 0xFF7 : type == FatType::fat16 ? 0xFFF7 : 0x0FFFFFF7;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(entries, reservedFrom) - 1);
}

}  // namespace

std::optional<FatGeometry> readFatBootSector(std::string_view sector) {
  const ImageFields boot{sector};
  if (!plausible(boot)) return std::nullopt;
  FatGeometry g;
  g.bytesPerSector = boot.u16(11);
  g.sectorsPerCluster = boot.u8(13);
  g.clusterBytes = std::uint64_t{g.bytesPerSector} * g.sectorsPerCluster;
  const std::uint64_t reserved = boot.u16(14);
  const std::uint64_t fats = boot.u8(16);
  const std::uint64_t rootEntries = boot.u16(17);
  const std::uint64_t totalSectors = boot.u16(19) != 0 ? boot.u16(19) : boot.u32(32);
  const bool fat32 = boot.u16(22) == 0;
  const std::uint64_t fatSectors = fat32 ? boot.u32(36) : boot.u16(22);
  if (totalSectors == 0 || fatSectors == 0 || (fat32 && rootEntries != 0)) return std::nullopt;

  const std::uint64_t fatBytes = fatSectors * g.bytesPerSector;
  std::uint64_t activeFat = 0;
  // A FAT32 volume may keep its FATs apart and name the one in use.
  if (fat32 && (boot.u16(40) & 0x80) != 0) activeFat = std::min<std::uint64_t>(boot.u16(40) & 0x0F, fats - 1);
  g.fatOffset = (reserved + activeFat * fatSectors) * g.bytesPerSector;
  const std::uint64_t rootSectors = (rootEntries * entryBytes + g.bytesPerSector - 1) / g.bytesPerSector;
  g.rootOffset = (reserved + fats * fatSectors) * g.bytesPerSector;
  g.rootBytes = rootEntries * entryBytes;
  const std::uint64_t dataSector = reserved + fats * fatSectors + rootSectors;
  if (dataSector >= totalSectors) return std::nullopt;
  g.dataOffset = dataSector * g.bytesPerSector;
  const std::uint64_t clusters = (totalSectors - dataSector) / g.sectorsPerCluster;
  g.type = fat32 ? FatType::fat32 : clusters < 4085 ? FatType::fat12 : FatType::fat16;
  const std::uint32_t highest = highestCluster(g.type, fatBytes);
  if (clusters == 0 || highest < 2) return std::nullopt;
  g.clusterCount = static_cast<std::uint32_t>(std::min<std::uint64_t>(clusters, highest - 1));
  if (fat32) {
    g.rootCluster = boot.u32(44) & 0x0FFFFFFF;
    if (g.rootCluster < 2 || g.rootCluster > g.lastCluster()) return std::nullopt;
  }
  g.bootLabel = bootLabelAt(boot, fat32 ? 66 : 38);
  g.serialNumber = serialNumberAt(boot, fat32 ? 66 : 38);
  return g;
}

}  // namespace catlabel
