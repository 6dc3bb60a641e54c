/*
 * Turns the first sector of a volume into a FatGeometry, or into nullopt where its values can't
 * describe a FAT volume. The raw fields are first copied into a BiosParameterBlock and checked one
 * by one; then the regions are laid out in sectors, in the order reserved area, FATs, fixed root
 * directory, data. The FAT type follows from that layout, and the cluster count from the type, so
 * the steps of readFatBootSector depend on their order.
 */
#include "platform/images/fat_boot_sector.h"

#include <algorithm>
#include <cstdio>

#include "platform/images/image_bytes.h"
#include "platform/io/control_bytes.h"

namespace catlabel {

namespace {

constexpr std::size_t entryBytes = 32;
constexpr std::size_t bootSectorBytes = 512;
constexpr std::string_view noLabel = "NO NAME    ";

// Where the BIOS parameter block keeps its fields, from the sector's start.
namespace offset {
constexpr std::size_t jump = 0;
constexpr std::size_t bytesPerSector = 11;
constexpr std::size_t sectorsPerCluster = 13;
constexpr std::size_t reservedSectors = 14;
constexpr std::size_t fatCount = 16;
constexpr std::size_t rootEntries = 17;
constexpr std::size_t totalSectors16 = 19;
constexpr std::size_t media = 21;
constexpr std::size_t sectorsPerFat16 = 22;  // 0 on FAT32
constexpr std::size_t totalSectors32 = 32;
constexpr std::size_t sectorsPerFat32 = 36;
constexpr std::size_t fat32Flags = 40;
constexpr std::size_t fat32RootCluster = 44;
constexpr std::size_t fat16ExtendedBoot = 38;
constexpr std::size_t fat32ExtendedBoot = 66;
}  // namespace offset

// The extended boot record, from its own start: a signature, then the
// volume's serial number and its label.
namespace extendedBoot {
constexpr std::size_t signature = 0;
constexpr std::size_t serialNumber = 1;
constexpr std::size_t label = 5;
constexpr std::size_t labelLength = 11;
constexpr std::uint32_t signatureValue = 0x29;
}  // namespace extendedBoot

constexpr std::uint32_t shortJump = 0xEB, nearJump = 0xE9;
constexpr std::uint32_t floppyMedia = 0xF0, firstFixedMedia = 0xF8;
constexpr std::uint32_t singleActiveFat = 0x80;  // FAT32: only the FAT of the low bits is in use
constexpr std::uint32_t activeFatMask = 0x0F;
constexpr std::uint64_t fewestFat16Clusters = 4085;  // a FAT12 or FAT16 volume is told by its cluster count

struct BiosParameterBlock {
  std::uint32_t jump = 0;
  std::uint32_t bytesPerSector = 0;
  std::uint32_t sectorsPerCluster = 0;
  std::uint32_t reservedSectors = 0;
  std::uint32_t fatCount = 0;
  std::uint32_t rootEntries = 0;
  std::uint32_t totalSectors16 = 0;
  std::uint32_t media = 0;
  std::uint32_t sectorsPerFat16 = 0;
  std::uint32_t totalSectors32 = 0;
  std::uint32_t sectorsPerFat32 = 0;
  std::uint32_t fat32Flags = 0;
  std::uint32_t fat32RootCluster = 0;

  // The 16-bit FAT size decides this alone, before any cluster is counted; FAT12 and FAT16 are
  // told apart later.
  bool fat32() const { return sectorsPerFat16 == 0; }
  // The 32-bit count matters only where the 16-bit one is 0, as on volumes too large for 16 bits.
  std::uint64_t totalSectors() const { return totalSectors16 != 0 ? totalSectors16 : totalSectors32; }
  std::uint64_t sectorsPerFat() const { return fat32() ? sectorsPerFat32 : sectorsPerFat16; }
};

BiosParameterBlock parameterBlockOf(const ImageFields& boot) {
  BiosParameterBlock bpb;
  bpb.jump = boot.u8(offset::jump);
  bpb.bytesPerSector = boot.u16(offset::bytesPerSector);
  bpb.sectorsPerCluster = boot.u8(offset::sectorsPerCluster);
  bpb.reservedSectors = boot.u16(offset::reservedSectors);
  bpb.fatCount = boot.u8(offset::fatCount);
  bpb.rootEntries = boot.u16(offset::rootEntries);
  bpb.totalSectors16 = boot.u16(offset::totalSectors16);
  bpb.media = boot.u8(offset::media);
  bpb.sectorsPerFat16 = boot.u16(offset::sectorsPerFat16);
  bpb.totalSectors32 = boot.u32(offset::totalSectors32);
  bpb.sectorsPerFat32 = boot.u32(offset::sectorsPerFat32);
  bpb.fat32Flags = boot.u16(offset::fat32Flags);
  bpb.fat32RootCluster = boot.u32(offset::fat32RootCluster);
  return bpb;
}

// Zero needs its own test, since 0 & (0 - 1) is 0 and would pass as a power of two.
bool isPowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

// The checks a DOS or Linux driver makes before it trusts a BPB.
bool plausible(const BiosParameterBlock& bpb) {
  // The layout arithmetic relies on these checks: sector and cluster sizes are divisors and must
  // not be 0, and at least one FAT must exist for fats - 1 not to wrap around.
  return (bpb.jump == shortJump || bpb.jump == nearJump) && bpb.bytesPerSector >= 512 &&
         bpb.bytesPerSector <= 4096 && isPowerOfTwo(bpb.bytesPerSector) && isPowerOfTwo(bpb.sectorsPerCluster) &&
         bpb.reservedSectors >= 1 && bpb.fatCount >= 1 && (bpb.media == floppyMedia || bpb.media >= firstFixedMedia);
}

// A label of the boot sector's extended BPB; the default "NO NAME" is none.
std::string bootLabelAt(const ImageFields& boot, std::size_t recordOffset) {
  if (boot.u8(recordOffset + extendedBoot::signature) != extendedBoot::signatureValue) return {};
  std::string label(boot.text(recordOffset + extendedBoot::label, extendedBoot::labelLength));
  // The comparison includes the padding spaces, so it has to run on the full 11 characters.
  if (label.size() != extendedBoot::labelLength || label == noLabel) return {};
  return controlBytesReplaced(std::move(label));
}

// The volume serial number of the extended BPB, written as DOS shows it.
std::string serialNumberAt(const ImageFields& boot, std::size_t recordOffset) {
  if (boot.u8(recordOffset + extendedBoot::signature) != extendedBoot::signatureValue) return {};
  const std::uint32_t serial = boot.u32(recordOffset + extendedBoot::serialNumber);
  char text[10];
  // 0x1234ABCD gives "1234-ABCD": nine characters, which with the terminating null fill the buffer
  // exactly.
  std::snprintf(text, sizeof text, "%04X-%04X", static_cast<unsigned>(serial >> 16), static_cast<unsigned>(serial & 0xFFFF));
  return text;
}

// The highest cluster number a FAT of this type and size can describe:
// values from there up are reserved, bad or end marks.
std::uint32_t highestCluster(FatType type, std::uint64_t fatBytes) {
  // FAT12 packs two entries into three bytes, so a FAT of 9 sectors of 512 bytes, 4608 bytes in
  // all, holds 3072 entries.
  const std::uint64_t entries = type == FatType::fat12   ? fatBytes * 2 / 3
                                : type == FatType::fat16 ? fatBytes / 2
                                                         : fatBytes / 4;
  // Entries 0 and 1 belong to no data cluster, so a FAT needs a third entry to describe one. The 0
  // returned here makes the caller reject the volume.
  if (entries < 3) return 0;
  const std::uint64_t reservedFrom = type == FatType::fat12 ? 0xFF7 : type == FatType::fat16 ? 0xFFF7 : 0x0FFFFFF7;
  // Numbering starts at 0, hence the - 1: 3072 FAT12 entries reach cluster 3071, while 4096
  // entries stop at 0xFF6, just below the reserved values.
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(entries, reservedFrom) - 1);
}

}  // namespace

std::optional<FatGeometry> readFatBootSector(std::string_view sector) {
  const ImageFields boot{sector};
  const BiosParameterBlock bpb = parameterBlockOf(boot);
  if (sector.size() < bootSectorBytes || !plausible(bpb)) return std::nullopt;
  FatGeometry g;
  g.bytesPerSector = bpb.bytesPerSector;
  g.sectorsPerCluster = bpb.sectorsPerCluster;
  g.clusterBytes = std::uint64_t{g.bytesPerSector} * g.sectorsPerCluster;
  const std::uint64_t reserved = bpb.reservedSectors;
  const std::uint64_t fats = bpb.fatCount;
  const std::uint64_t rootEntries = bpb.rootEntries;
  const std::uint64_t totalSectors = bpb.totalSectors();
  const bool fat32 = bpb.fat32();
  const std::uint64_t fatSectors = bpb.sectorsPerFat();
  // A FAT32 root directory is a cluster chain, so a fixed root size contradicts that type.
  if (totalSectors == 0 || fatSectors == 0 || (fat32 && rootEntries != 0)) return std::nullopt;

  const std::uint64_t fatBytes = fatSectors * g.bytesPerSector;
  std::uint64_t activeFat = 0;
  // A FAT32 volume may keep its FATs apart and name the one in use.
  if (fat32 && (bpb.fat32Flags & singleActiveFat) != 0)
    activeFat = std::min<std::uint64_t>(bpb.fat32Flags & activeFatMask, fats - 1);
  // FATs are numbered from 0, and the number is capped at the last one: with two FATs, flags of
  // 0x81 or 0x8F both select the second.
  g.fatOffset = (reserved + activeFat * fatSectors) * g.bytesPerSector;
  // Rounded up to whole sectors, because data starts on a sector boundary: 224 entries take 7168
  // bytes, or 14 sectors of 512.
  const std::uint64_t rootSectors = (rootEntries * entryBytes + g.bytesPerSector - 1) / g.bytesPerSector;
  g.rootOffset = (reserved + fats * fatSectors) * g.bytesPerSector;
  g.rootBytes = rootEntries * entryBytes;
  // All FATs count here, whichever is in use. With 1 reserved sector, two FATs of 9 and 14 root
  // sectors, data starts at sector 33.
  const std::uint64_t dataSector = reserved + fats * fatSectors + rootSectors;
  // This also keeps the unsigned subtraction below from wrapping around.
  if (dataSector >= totalSectors) return std::nullopt;
  g.dataOffset = dataSector * g.bytesPerSector;
  const std::uint64_t clusters = (totalSectors - dataSector) / g.sectorsPerCluster;
  // The type rests on the clusters the data area has room for, before the FAT's size limits them:
  // 4084 make FAT12, 4085 make FAT16.
  g.type = fat32 ? FatType::fat32 : clusters < fewestFat16Clusters ? FatType::fat12 : FatType::fat16;
  const std::uint32_t highest = highestCluster(g.type, fatBytes);
  if (clusters == 0 || highest < 2) return std::nullopt;
  // Clusters are numbered from 2, so a highest number of 3071 allows 3070 of them. A floppy of
  // 2880 sectors with data from sector 33 and one sector per cluster has 2847, which fits.
  g.clusterCount = static_cast<std::uint32_t>(std::min<std::uint64_t>(clusters, highest - 1));
  if (fat32) {
    g.rootCluster = bpb.fat32RootCluster & fat32ClusterBits;
    // lastCluster() is derived from clusterCount, so this test must follow its assignment.
    if (g.rootCluster < 2 || g.rootCluster > g.lastCluster()) return std::nullopt;
  }
  // The extended record sits further on in FAT32, after the fields that only this type has.
  g.bootLabel = bootLabelAt(boot, fat32 ? offset::fat32ExtendedBoot : offset::fat16ExtendedBoot);
  g.serialNumber = serialNumberAt(boot, fat32 ? offset::fat32ExtendedBoot : offset::fat16ExtendedBoot);
  return g;
}

}  // namespace catlabel
