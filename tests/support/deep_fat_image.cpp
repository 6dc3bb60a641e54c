#include "support/deep_fat_image.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace catlabel::testing {

namespace {

constexpr std::size_t sectorBytes = 512;
constexpr std::size_t rootEntries = 512;
constexpr std::size_t entryBytes = 32;
constexpr std::size_t rootSectors = rootEntries * entryBytes / sectorBytes;
constexpr std::uint32_t fewestFat16Clusters = 4085;  // below it a volume is FAT12
constexpr std::uint16_t endOfChain = 0xFFFF;
constexpr std::uint8_t directoryAttribute = 0x10;

void put16(std::string& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  put16(bytes, at, value & 0xFFFF);
  put16(bytes, at + 2, value >> 16);
}

void putEntry(std::string& bytes, std::size_t at, std::string_view name11, std::uint8_t attributes,
              std::uint32_t cluster) {
  bytes.replace(at, 11, name11);
  bytes[at + 11] = static_cast<char>(attributes);
  put16(bytes, at + 22, 0x5000);  // 10:00:00
  put16(bytes, at + 24, 0x2CB1);  // 2002-05-17
  put16(bytes, at + 26, cluster);
}

struct Layout {
  std::uint32_t clusters;
  std::size_t fatSectors;
  std::size_t dataSector;
  std::size_t totalSectors;
};

Layout layoutFor(int depth) {
  Layout layout{};
  layout.clusters = std::max<std::uint32_t>(static_cast<std::uint32_t>(depth), fewestFat16Clusters + 1);
  layout.fatSectors = ((layout.clusters + 2) * 2 + sectorBytes - 1) / sectorBytes;
  layout.dataSector = 1 + layout.fatSectors + rootSectors;
  layout.totalSectors = layout.dataSector + layout.clusters;
  return layout;
}

void writeBootSector(std::string& image, const Layout& layout) {
  image.replace(0, 3, "\xEB\x3C\x90");
  image.replace(3, 8, "CATLABEL");
  put16(image, 11, sectorBytes);
  image[13] = 1;  // sectors per cluster
  put16(image, 14, 1);  // reserved sectors: the boot sector
  image[16] = 1;  // one FAT
  put16(image, 17, rootEntries);
  put16(image, 19, 0);
  image[21] = static_cast<char>(0xF8);
  put16(image, 22, static_cast<std::uint32_t>(layout.fatSectors));
  put32(image, 32, static_cast<std::uint32_t>(layout.totalSectors));
  image[38] = 0x29;
  image.replace(43, 11, "DEEP       ");
  image.replace(54, 8, "FAT16   ");
  image[510] = 0x55;
  image[511] = static_cast<char>(0xAA);
}

}  // namespace

std::string deepFat16Image(int depth) {
  const Layout layout = layoutFor(depth);
  // The clusters past the chain are left out: the image ends after its last
  // folder, as an image cut after its last used sector does.
  std::string image((layout.dataSector + static_cast<std::size_t>(depth)) * sectorBytes, '\0');
  writeBootSector(image, layout);
  const std::size_t fat = sectorBytes;
  put16(image, fat, 0xFFF8);
  put16(image, fat + 2, endOfChain);
  const std::size_t root = (1 + layout.fatSectors) * sectorBytes;
  putEntry(image, root, "D          ", directoryAttribute, 2);
  for (int level = 1; level <= depth; ++level) {
    const auto cluster = static_cast<std::uint32_t>(level + 1);
    put16(image, fat + 2 * cluster, endOfChain);
    const std::size_t folder = (layout.dataSector + cluster - 2) * sectorBytes;
    putEntry(image, folder, ".          ", directoryAttribute, cluster);
    putEntry(image, folder + entryBytes, "..         ", directoryAttribute, level == 1 ? 0 : cluster - 1);
    if (level < depth)
      putEntry(image, folder + 2 * entryBytes, "D          ", directoryAttribute, cluster + 1);
    else
      putEntry(image, folder + 2 * entryBytes, "END     TXT", 0x20, 0);
  }
  return image;
}

}  // namespace catlabel::testing
