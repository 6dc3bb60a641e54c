#include "platform/images/fat_table.h"

#include <algorithm>
#include <cstring>

namespace catlabel {

namespace {

constexpr std::size_t blockSize = 64 * 1024;
// A FAT32 table can be far larger than any walk needs at once: beyond this
// many blocks (16 MiB) those read so far are dropped and read again on need.
constexpr std::size_t maxLoadedBlocks = 256;

std::size_t entryWidth(FatType type) { return type == FatType::fat32 ? 4 : 2; }

std::uint64_t entryOffset(FatType type, std::uint32_t cluster) {
  switch (type) {
    case FatType::fat12: return cluster + cluster / 2;
    case FatType::fat16: return std::uint64_t{cluster} * 2;
    case FatType::fat32: return std::uint64_t{cluster} * 4;
  }
  return 0;
}

}  // namespace

FatTable::FatTable(ImageBytes volume, const FatGeometry& geometry) : volume_(std::move(volume)), geometry_(geometry) {
  const std::uint64_t present = volume_.size() > geometry_.fatOffset ? volume_.size() - geometry_.fatOffset : 0;
  const std::uint64_t needed = entryOffset(geometry_.type, geometry_.lastCluster()) + entryWidth(geometry_.type);
  fatBytes_ = std::min(present, needed);
  const auto blockCount = static_cast<std::size_t>((fatBytes_ + blockSize - 1) / blockSize);
  blocks_.resize(blockCount);
  loaded_.resize(blockCount);
}

// Only clusters whose entries the image holds can lead further, so a FAT
// that claims more clusters than the image has room for costs no memory.
std::size_t FatTable::followableClusters() const {
  const std::uint64_t present = volume_.size() > geometry_.fatOffset ? volume_.size() - geometry_.fatOffset : 0;
  std::uint64_t entries = present / entryWidth(geometry_.type);
  if (geometry_.type == FatType::fat12) entries = present * 2 / 3;
  return static_cast<std::size_t>(std::min<std::uint64_t>(entries, std::uint64_t{geometry_.lastCluster()} + 1));
}

const std::string& FatTable::block(std::size_t index) {
  if (!loaded_[index]) {
    if (loadedCount_ >= maxLoadedBlocks) {
      for (std::size_t other = 0; other < blocks_.size(); ++other)
        if (loaded_[other]) std::string().swap(blocks_[other]);
      std::fill(loaded_.begin(), loaded_.end(), false);
      loadedCount_ = 0;
    }
    const std::uint64_t start = std::uint64_t{index} * blockSize;
    blocks_[index] = volume_.read(geometry_.fatOffset + start, static_cast<std::size_t>(std::min<std::uint64_t>(blockSize, fatBytes_ - start)));
    loaded_[index] = true;
    ++loadedCount_;
  }
  return blocks_[index];
}

bool FatTable::bytesAt(std::uint64_t offset, std::size_t count, unsigned char* out) {
  if (offset + count > fatBytes_) return false;
  for (std::size_t done = 0; done < count;) {
    const std::uint64_t at = offset + done;
    const std::string& bytes = block(static_cast<std::size_t>(at / blockSize));
    const auto within = static_cast<std::size_t>(at % blockSize);
    // A block comes back shorter than asked only when the image shrank.
    if (within >= bytes.size()) return false;
    const std::size_t chunk = std::min(count - done, bytes.size() - within);
    std::memcpy(out + done, bytes.data() + within, chunk);
    done += chunk;
  }
  return true;
}

std::optional<std::uint32_t> FatTable::entry(std::uint32_t cluster) {
  const std::uint64_t offset = entryOffset(geometry_.type, cluster);
  const std::size_t width = entryWidth(geometry_.type);
  if (offset + width > fatBytes_) return std::nullopt;
  // Entries lie within one block (FAT16 and FAT32 ones are aligned, and a
  // FAT12 table is smaller than a block); the bytes are copied out only
  // where one would not.
  const std::string& block = this->block(static_cast<std::size_t>(offset / blockSize));
  const auto within = static_cast<std::size_t>(offset % blockSize);
  unsigned char copied[4] = {};
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(block.data()) + within;
  if (within + width > block.size()) {
    if (!bytesAt(offset, width, copied)) return std::nullopt;
    bytes = copied;
  }
  const std::uint32_t low16 = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8;
  switch (geometry_.type) {
    case FatType::fat12: return (cluster & 1) ? low16 >> 4 : low16 & 0x0FFF;
    case FatType::fat16: return low16;
    case FatType::fat32: return (low16 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24) & fat32ClusterBits;
  }
  return std::nullopt;
}

std::vector<std::uint32_t> FatTable::chain(std::uint32_t first, std::uint64_t limit) {
  std::vector<std::uint32_t> clusters;
  if (!inRange(first) || limit == 0) return clusters;
  if (inChain_.empty()) inChain_.resize(followableClusters());
  for (std::uint32_t cluster = first;;) {
    clusters.push_back(cluster);
    if (clusters.size() >= limit || cluster >= inChain_.size()) break;
    inChain_[cluster] = true;
    const std::optional<std::uint32_t> next = entry(cluster);
    if (!next || !inRange(*next) || (*next < inChain_.size() && inChain_[*next])) break;
    cluster = *next;
  }
  for (std::uint32_t cluster : clusters)
    if (cluster < inChain_.size()) inChain_[cluster] = false;
  return clusters;
}

std::uint32_t FatTable::freeClusters() {
  if (!freeClusters_) freeClusters_ = geometry_.type == FatType::fat12 ? countFreeByEntry() : countFreeByBlock();
  return *freeClusters_;
}

std::uint32_t FatTable::countFreeByEntry() {
  std::uint32_t free = 0;
  for (std::uint32_t cluster = 2; cluster <= geometry_.lastCluster(); ++cluster) {
    const std::optional<std::uint32_t> value = entry(cluster);
    if (!value) break;
    if (*value == 0) ++free;
  }
  return free;
}

// FAT16 and FAT32 entries, aligned to their width, are read straight from
// each block in turn: a FAT32 table can hold millions.
std::uint32_t FatTable::countFreeByBlock() {
  const std::size_t width = entryWidth(geometry_.type);
  const std::uint32_t valueBits = geometry_.type == FatType::fat32 ? fat32ClusterBits : 0xFFFF;
  std::uint32_t free = 0;
  const unsigned char* bytes = nullptr;
  std::uint64_t blockStart = 0, blockEnd = 0;
  for (std::uint32_t cluster = 2; cluster <= geometry_.lastCluster(); ++cluster) {
    const std::uint64_t offset = entryOffset(geometry_.type, cluster);
    if (offset + width > blockEnd) {
      if (offset + width > fatBytes_) break;
      const std::size_t index = static_cast<std::size_t>(offset / blockSize);
      const std::string& loaded = block(index);
      bytes = reinterpret_cast<const unsigned char*>(loaded.data());
      blockStart = std::uint64_t{index} * blockSize;
      blockEnd = blockStart + loaded.size();
      if (offset + width > blockEnd) break;  // the image shrank
    }
    const unsigned char* at = bytes + (offset - blockStart);
    std::uint32_t value = std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8;
    if (width == 4) value |= std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24;
    if ((value & valueBits) == 0) ++free;
  }
  return free;
}

}  // namespace catlabel
