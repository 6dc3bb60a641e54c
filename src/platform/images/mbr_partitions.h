#pragma once
// The partition table of a hard-disk image (a master boot record).
#include <vector>

#include "platform/images/image_bytes.h"

namespace catlabel {

// The primary partitions whose type is a FAT one, in table order, as parts
// of the image (cut where the image ends). None when the first sector holds
// no partition table.
std::vector<ImageBytes> fatPartitions(const ImageBytes& image);

}  // namespace catlabel
