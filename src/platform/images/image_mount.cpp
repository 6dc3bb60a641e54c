#include "platform/images/image_mount.h"

#include "platform/images/fat_volume.h"
#include "platform/images/iso_volume.h"
#include "platform/images/partition_table.h"

namespace catlabel {

// A CD image goes first: a hybrid one also carries a partition table.
std::unique_ptr<ImageFileSystem> mountImage(const ImageBytes& image, std::optional<int> partition) {
  if (partition) {
    for (const Partition& candidate : partitionsOf(image))
      if (candidate.number == *partition) return FatFileSystem::open(candidate.bytes);
    return nullptr;
  }
  if (auto iso = IsoFileSystem::open(image)) return iso;
  if (auto fat = FatFileSystem::open(image)) return fat;
  for (const ImageBytes& fatPartition : fatPartitions(image))
    if (auto fat = FatFileSystem::open(fatPartition)) return fat;
  return nullptr;
}

}  // namespace catlabel
