#pragma once
// The partition table of a hard-disk image: a master boot record with its
// primary partitions and the logical ones of an extended partition, or a
// GUID partition table behind a protective MBR.
#include <optional>
#include <string>
#include <vector>

#include "platform/images/image_bytes.h"

namespace catlabel {

struct Partition {
  // As Linux numbers them: MBR primaries 1 to 4 by slot, logical partitions
  // from 5 in the order of their chain; GPT entries from 1 by slot.
  int number = 0;
  ImageBytes bytes;  // the partition as part of the image, cut where the image ends
  bool fatType = false;  // its type says FAT (MBR types; GPT basic data or EFI system)
};

// Every partition of the table, in number order; none when the first sector
// holds no partition table.
std::vector<Partition> partitionsOf(const ImageBytes& image);

// The partitions whose type is a FAT one, in number order.
std::vector<ImageBytes> fatPartitions(const ImageBytes& image);

// A path that names one partition of an image, IMAGE@N (N from 1, in
// decimal): the image's path and the number. nullopt for any other path.
struct PartitionPath {
  std::string imagePath;
  int number = 0;
};
std::optional<PartitionPath> splitPartitionPath(const std::string& path);

}  // namespace catlabel
