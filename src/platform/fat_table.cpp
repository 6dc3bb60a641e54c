#include "platform/fat_table.h"

namespace catlabel {

namespace {

constexpr std::size_t blockSize = 64 * 1024;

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

std::optional<std::uint32_t> FatTable::entry(std::uint32_t cluster) {
  const std::uint64_t offset = entryOffset(geometry_.type, cluster);
  const std::size_t width = geometry_.type == FatType::fat32 ? 4 : 2;
  if (offset < blockStart_ || offset + width > blockStart_ + block_.size()) {
    block_ = volume_.read(geometry_.fatOffset + offset, blockSize);
    blockStart_ = offset;
  }
  const ImageFields fat{std::string_view(block_).substr(static_cast<std::size_t>(offset - blockStart_))};
  if (fat.bytes.size() < width) return std::nullopt;
  switch (geometry_.type) {
    case FatType::fat12: return (cluster & 1) ? fat.u16(0) >> 4 : fat.u16(0) & 0x0FFF;
    case FatType::fat16: return fat.u16(0);
    case FatType::fat32: return fat.u32(0) & 0x0FFFFFFF;
  }
  return std::nullopt;
}

std::vector<std::uint32_t> FatTable::chain(std::uint32_t first, std::uint64_t limit) {
  std::vector<std::uint32_t> clusters;
  if (!inRange(first) || limit == 0) return clusters;
  if (inChain_.empty()) inChain_.resize(std::size_t{geometry_.lastCluster()} + 1);
  for (std::uint32_t cluster = first;;) {
    clusters.push_back(cluster);
    inChain_[cluster] = true;
    if (clusters.size() >= limit) break;
    const std::optional<std::uint32_t> next = entry(cluster);
    if (!next || !inRange(*next) || inChain_[*next]) break;
    cluster = *next;
  }
  for (std::uint32_t cluster : clusters) inChain_[cluster] = false;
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
