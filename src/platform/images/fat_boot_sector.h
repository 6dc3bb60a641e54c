#pragma once
// The boot sector of a FAT12, FAT16 or FAT32 volume: the checks that tell a
// FAT volume from anything else, and the layout its BPB describes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace catlabel {

enum class FatType { fat12, fat16, fat32 };

// FAT32 keeps cluster numbers in the low 28 bits of its entries.
inline constexpr std::uint32_t fat32ClusterBits = 0x0FFFFFFF;

struct FatGeometry {
  FatType type = FatType::fat12;
  std::uint32_t bytesPerSector = 0;
  std::uint32_t sectorsPerCluster = 0;
  std::uint64_t clusterBytes = 0;
  std::uint64_t fatOffset = 0;   // the FAT in use, from the volume's start
  std::uint64_t rootOffset = 0;  // FAT12 and FAT16: the fixed root directory
  std::uint64_t rootBytes = 0;
  std::uint32_t rootCluster = 0;  // FAT32: the root directory's first cluster
  std::uint64_t dataOffset = 0;   // where cluster 2 starts
  std::uint32_t clusterCount = 0;  // data clusters, numbered from 2; never more than the FAT holds
  std::string bootLabel;           // the boot sector's label, 11 characters, or empty
  std::string serialNumber;        // the extended boot sector's "1234-ABCD", or empty

  std::uint32_t lastCluster() const { return clusterCount + 1; }
};

// The layout a boot sector (its first 512 bytes) describes, or nullopt when
// it is not a FAT volume's.
std::optional<FatGeometry> readFatBootSector(std::string_view sector);

}  // namespace catlabel
