#include "platform/images/fat_table.h"

#include <algorithm>

namespace catlabel {

namespace {

constexpr std::size_t blockSize = 64 * 1024;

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

FatTable::FatTable(ImageBytes volume, const FatGeometry& geometry) : volume_(std::move(volume)), geometry_(geometry) {}

// Only clusters whose entries the image holds can lead further, so a FAT
// that claims more clusters than the image has room for costs no memory.
std::size_t FatTable::followableClusters() const {
  const std::uint64_t present = volume_.size() > geometry_.fatOffset ? volume_.size() - geometry_.fatOffset : 0;
  std::uint64_t entries = present / entryWidth(geometry_.type);
  if (geometry_.type == FatType::fat12) entries = present * 2 / 3;
  return static_cast<std::size_t>(std::min<std::uint64_t>(entries, std::uint64_t{geometry_.lastCluster()} + 1));
}

std::optional<std::uint32_t> FatTable::entry(std::uint32_t cluster) {
  const std::uint64_t offset = entryOffset(geometry_.type, cluster);
  const std::size_t width = entryWidth(geometry_.type);
  if (offset < blockStart_ || offset + width > blockStart_ + block_.size()) {
    block_ = volume_.read(geometry_.fatOffset + offset, blockSize);
    blockStart_ = offset;
  }
  const ImageFields fat{std::string_view(block_).substr(static_cast<std::size_t>(offset - blockStart_))};
  if (fat.bytes.size() < width) return std::nullopt;
  switch (geometry_.type) {
    case FatType::fat12: return (cluster & 1) ? fat.u16(0) >> 4 : fat.u16(0) & 0x0FFF;
    case FatType::fat16: return fat.u16(0);
    case FatType::fat32: return fat.u32(0) & fat32ClusterBits;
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
  std::uint32_t free = 0;
  for (std::uint32_t cluster = 2; cluster <= geometry_.lastCluster(); ++cluster) {
    const std::optional<std::uint32_t> value = entry(cluster);
    if (!value) break;
    if (*value == 0) ++free;
  }
  return free;
}

}  // namespace catlabel
