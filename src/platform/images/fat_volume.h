#pragma once
// A FAT12, FAT16 or FAT32 volume: directories of 32-byte entries with their
// native 8.3 names and DOS dates, files as cluster chains, the label, and
// the free space counted in the FAT.
#include <memory>
#include <optional>
#include <string>

#include "platform/images/fat_boot_sector.h"
#include "platform/images/fat_table.h"
#include "platform/images/image_file_system.h"

namespace catlabel {

class FatFileSystem : public ImageFileSystem {
 public:
  // The volume whose boot sector starts these bytes; nullptr when the boot
  // sector is not a FAT volume's.
  static std::unique_ptr<FatFileSystem> open(const ImageBytes& volume);

  FatFileSystem(ImageBytes volume, const FatGeometry& geometry);

  ImageEntry root() override;
  ImageListing list(const ImageEntry& directory) override;
  ImageRuns dataOf(const ImageEntry& file) override;
  FreeSpace freeSpace() override;
  std::string volumeLabel() override;
  VolumeIdentity volumeIdentity() override;

 private:
  // A chain's clusters as runs of the volume's bytes, neighbours joined.
  std::vector<ImageExtent> runsOf(const std::vector<std::uint32_t>& clusters) const;
  // The raw 32-byte entries of a directory, as far as they can be read.
  std::string entriesOf(const ImageEntry& directory);
  ImageEntry entryFrom(std::string_view raw) const;

  ImageBytes volume_;
  FatGeometry geometry_;
  FatTable fat_;
  std::optional<std::string> label_;  // read once: the volume does not change
};

}  // namespace catlabel
