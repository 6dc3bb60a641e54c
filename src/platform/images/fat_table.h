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
  std::size_t followableClusters() const;
  bool inRange(std::uint32_t cluster) const { return cluster >= 2 && cluster <= geometry_.lastCluster(); }

  ImageBytes volume_;
  FatGeometry geometry_;
  // One block of the FAT, loaded where an entry is asked for.
  std::string block_;
  std::uint64_t blockStart_ = 0;
  std::vector<bool> inChain_;  // per cluster, while a chain is followed
};

}  // namespace catlabel
