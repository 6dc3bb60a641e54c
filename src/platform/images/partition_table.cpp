/*
 * Turns the partition table of a disk image into a list of numbered partitions, each a part of
 * that image. Sector 0 is read first and its four slots walked; a protective slot hands the whole
 * job to the GPT reader, while an extended slot is remembered and its chain of logical partitions
 * followed after the loop. Slot decoding is shared by the MBR and the extended boot records.
 * Splitting a partition path only parses text and reads no image.
 */
#include "platform/images/partition_table.h"

#include <algorithm>
#include <array>
#include <set>

namespace catlabel {

namespace {

constexpr std::uint64_t sectorBytes = 512;
// Four slots of 16 bytes from here end at 446 + 64 = 510, where the boot signature begins.
constexpr std::size_t tableOffset = 446;
constexpr std::size_t entryBytes = 16;
constexpr std::uint32_t bootSignature = 0xAA55;
constexpr std::uint32_t protectiveType = 0xEE;
// A chain of extended boot records, or a GPT, longer than this is damage.
constexpr int maxLogicalPartitions = 128;
// Caps the count the header claims; with entries of at most 4096 bytes, the table read stays
// within 4 MiB.
constexpr std::uint32_t maxGptEntries = 1024;

// One 16-byte slot of an MBR or extended boot record.
struct SlotFields {
  ImageFields fields;
  std::uint32_t bootFlag() const { return fields.u8(0); }
  std::uint32_t type() const { return fields.u8(4); }
  std::uint64_t firstSector() const { return fields.u32(8); }
  std::uint64_t sectors() const { return fields.u32(12); }
};

SlotFields slotOf(const ImageFields& record, std::size_t slot) {
  return SlotFields{ImageFields{record.text(tableOffset + slot * entryBytes, entryBytes)}};
}

// FAT12, FAT16 (small, large, LBA) and FAT32 (CHS, LBA), and their hidden forms.
bool isFatType(std::uint32_t type) {
  constexpr unsigned char fatTypes[] = {0x01, 0x04, 0x06, 0x0B, 0x0C, 0x0E};
  return std::any_of(std::begin(fatTypes), std::end(fatTypes),
                     [&](unsigned char fat) { return type == fat || type == (fat | 0x10u); });
}

bool isExtendedType(std::uint32_t type) { return type == 0x05 || type == 0x0F || type == 0x85; }

ImageBytes sectorsOf(const ImageBytes& image, std::uint64_t first, std::uint64_t count) {
  return image.part(first * sectorBytes, count * sectorBytes);
}

// The logical partitions: each extended boot record holds one, and the
// place of the next record relative to the start of the extended partition.
void addLogicalPartitions(const ImageBytes& image, std::uint64_t extendedStart, std::vector<Partition>& out) {
  std::set<std::uint64_t> visited;
  std::uint64_t record = extendedStart;
  // The set ends a chain that points back to a record already read, the count one that just goes
  // on. Partitions found until then stay in out.
  for (int number = 5; number < 5 + maxLogicalPartitions && visited.insert(record).second; ++number) {
    const std::string sector = image.read(record * sectorBytes, sectorBytes);
    const ImageFields ebr{sector};
    if (sector.size() < sectorBytes || ebr.u16(510) != bootSignature) return;
    const SlotFields logical = slotOf(ebr, 0), next = slotOf(ebr, 1);
    if (logical.type() != 0 && logical.firstSector() != 0 && logical.sectors() != 0)
      out.push_back({number, sectorsOf(image, record + logical.firstSector(), logical.sectors()),
                     isFatType(logical.type())});
    if (!isExtendedType(next.type()) || next.firstSector() == 0) return;
    // Two bases are in play: a logical partition starts relative to its own record, the next
    // record relative to the extended partition. With that at sector 10000, a link of 5000 leads
    // to record 15000, where a logical start of 63 means sector 15063.
    record = extendedStart + next.firstSector();
  }
}

// The type GUIDs, as they are stored, of the GPT partitions that hold FAT:
// basic data and the EFI system partition.
constexpr std::array<std::string_view, 2> fatTypeGuids{
    std::string_view("\xA2\xA0\xD0\xEB\xE5\xB9\x33\x44\x87\xC0\x68\xB6\xB7\x26\x99\xC7", 16),
    std::string_view("\x28\x73\x2A\xC1\x1F\xF8\xD2\x11\xBA\x4B\x00\xA0\xC9\x3E\xC9\x3B", 16)};

// The GPT header (sector 1) and its fields.
struct GptHeader {
  ImageFields fields;
  bool valid() const { return fields.text(0, 8) == "EFI PART"; }
  std::uint64_t entriesSector() const { return fields.u32(72) | (std::uint64_t{fields.u32(76)} << 32); }
  std::uint32_t entryCount() const { return fields.u32(80); }
  std::uint32_t entrySize() const { return fields.u32(84); }
};

std::vector<Partition> gptPartitions(const ImageBytes& image) {
  const std::string headerSector = image.read(sectorBytes, sectorBytes);
  const GptHeader header{ImageFields{headerSector}};
  std::vector<Partition> out;
  if (!header.valid() || header.entrySize() < 128 || header.entrySize() > 4096) return out;
  const std::uint32_t count = std::min(header.entryCount(), maxGptEntries);
  const std::string entries = image.read(header.entriesSector() * sectorBytes, std::size_t{count} * header.entrySize());
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    const ImageFields entry{ImageFields{entries}.text(std::size_t{slot} * header.entrySize(), header.entrySize())};
    const std::string_view type = entry.text(0, 16);
    if (type.size() < 16 || type == std::string_view("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16)) continue;
    const std::uint64_t first = entry.u32(32) | (std::uint64_t{entry.u32(36)} << 32);
    const std::uint64_t last = entry.u32(40) | (std::uint64_t{entry.u32(44)} << 32);
    // The last sector belongs to the partition, hence the + 1 below: first 2048 and last 4095 give
    // 2048 sectors. A last below first would wrap in that subtraction.
    if (first == 0 || last < first) continue;
    const bool fat = std::find(fatTypeGuids.begin(), fatTypeGuids.end(), type) != fatTypeGuids.end();
    out.push_back({static_cast<int>(slot) + 1, sectorsOf(image, first, last - first + 1), fat});
  }
  return out;
}

}  // namespace

std::vector<Partition> partitionsOf(const ImageBytes& image) {
  const std::string sector = image.read(0, sectorBytes);
  const ImageFields mbr{sector};
  std::vector<Partition> partitions;
  if (sector.size() < sectorBytes || mbr.u16(510) != bootSignature) return partitions;
  std::optional<std::uint64_t> extendedStart;
  for (std::size_t slot = 0; slot < 4; ++slot) {
    const SlotFields entry = slotOf(mbr, slot);
    // A boot flag other than these means the sector is no partition table.
    if (entry.bootFlag() != 0x00 && entry.bootFlag() != 0x80) return {};
    // Partitions gathered from earlier slots are dropped here: the GPT alone decides, even when
    // its header is refused and the list is empty.
    if (entry.type() == protectiveType) return gptPartitions(image);
    if (entry.type() == 0 || entry.firstSector() == 0 || entry.sectors() == 0) continue;
    // Only the first extended slot has its chain followed. The extended partition itself is listed
    // too, with fatType false.
    if (isExtendedType(entry.type()) && !extendedStart) extendedStart = entry.firstSector();
    partitions.push_back({static_cast<int>(slot) + 1, sectorsOf(image, entry.firstSector(), entry.sectors()),
                          isFatType(entry.type())});
  }
  // Runs after the loop so that logical numbers, from 5, come after the primaries and the list
  // stays in number order.
  if (extendedStart) addLogicalPartitions(image, *extendedStart, partitions);
  return partitions;
}

std::optional<PartitionPath> splitPartitionPath(const std::string& path) {
  const auto at = path.rfind('@');
  // The last @ splits, so an earlier one stays in the image path. At most three digits may follow,
  // which also keeps the number far from overflow: in disk.img@12 the @ is at 8 of 11 characters,
  // and 11 - 8 = 3 passes.
  if (at == std::string::npos || at == 0 || at + 1 == path.size() || path.size() - at > 4) return std::nullopt;
  int number = 0;
  for (std::size_t i = at + 1; i < path.size(); ++i) {
    if (path[i] < '0' || path[i] > '9') return std::nullopt;
    number = number * 10 + (path[i] - '0');
  }
  // A leading zero is refused, so each number has one spelling: @5 is taken, @05 is not.
  if (number < 1 || path[at + 1] == '0') return std::nullopt;
  return PartitionPath{path.substr(0, at), number};
}

std::vector<ImageBytes> fatPartitions(const ImageBytes& image) {
  std::vector<ImageBytes> fat;
  for (const Partition& partition : partitionsOf(image))
    if (partition.fatType) fat.push_back(partition.bytes);
  return fat;
}

}  // namespace catlabel
