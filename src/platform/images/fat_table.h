#pragma once
// The file allocation table of a FAT volume: cluster chains followed with
// guards against loops and numbers out of range, and the free clusters.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/images/fat_boot_sector.h"
#include "platform/images/image_bytes.h"

namespace catlabel {

class FatTable {
 public:
  FatTable(ImageBytes volume, const FatGeometry& geometry);

  // The clusters of the chain from first, in order, at most limit of them.
  // The chain ends at its end mark, and also at a free, reserved or bad
  // entry, at a cluster out of range, at an entry the image cuts off, and
  // where it comes back to a cluster it already holds.
  std::vector<std::uint32_t> chain(std::uint32_t first, std::uint64_t limit);

  // Clusters whose entry reads as free; an entry cut off counts as used.
  std::uint32_t freeClusters();

 private:
  std::optional<std::uint32_t> entry(std::uint32_t cluster);
  std::uint32_t countFreeByEntry();
  std::uint32_t countFreeByBlock();
  // The FAT's bytes [offset, offset + count), count at most 4, from the
  // blocks that hold them; false where the image cuts them off.
  bool bytesAt(std::uint64_t offset, std::size_t count, unsigned char* out);
  const std::string& block(std::size_t index);
  std::size_t followableClusters() const;
  bool inRange(std::uint32_t cluster) const { return cluster >= 2 && cluster <= geometry_.lastCluster(); }

  ImageBytes volume_;
  FatGeometry geometry_;
  // The FAT's bytes that the image holds for the clusters it has, read in
  // aligned blocks, each once, where an entry in it is first asked for.
  std::uint64_t fatBytes_ = 0;
  std::vector<std::string> blocks_;
  std::vector<bool> loaded_;
  std::size_t loadedCount_ = 0;
  std::optional<std::uint32_t> freeClusters_;  // counted once: the volume does not change
  std::vector<bool> inChain_;  // per cluster, while a chain is followed
};

}  // namespace catlabel
