#include "platform/images/image_mount.h"

#include "platform/images/fat_volume.h"
#include "platform/images/iso_volume.h"
#include "platform/images/mbr_partitions.h"

namespace catlabel {

// A CD image goes first: a hybrid one also carries a partition table.
std::unique_ptr<ImageFileSystem> mountImage(const ImageBytes& image) {
  if (auto iso = IsoFileSystem::open(image)) return iso;
  if (auto fat = FatFileSystem::open(image)) return fat;
  for (const ImageBytes& partition : fatPartitions(image))
    if (auto fat = FatFileSystem::open(partition)) return fat;
  return nullptr;
}

}  // namespace catlabel
