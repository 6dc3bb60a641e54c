#pragma once
// A drive whose root is the volume of a disk image file: read-only, as a
// write-protected diskette is. When the image file changes, the drive reads
// it afresh, so a second run lists what the image holds then.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/images/image_file_system.h"
#include "platform/io/host_file_stamp.h"
#include "platform/volume/drive_volume.h"

namespace catlabel {

class ImageVolume : public DriveVolume {
 public:
  // The image file at hostPath (or the image a container file holds);
  // nullptr when it holds no volume that can be read. A partition number
  // (from 1) names the FAT partition of a hard-disk image to read instead
  // of the first.
  static std::unique_ptr<ImageVolume> open(const std::string& hostPath, std::optional<int> partition = std::nullopt);

  bool ready() override;
  std::unique_ptr<VolumeWalk> walk(const DirectoryComponents& start) override;
  void checkDirectory(const DirectoryComponents& directory) override;
  std::vector<std::string> names(const DirectoryComponents& directory, std::string_view pattern,
                                 EntryChoice choice) override;
  bool fileInfo(const DirectoryComponents& directory, std::string_view pattern, FileInfo& info) override;
  std::unique_ptr<FileReader> openRead(const DirectoryComponents& directory, const std::string& name,
                                       const std::string& shownName) override;
  std::unique_ptr<FileWriter> openWrite(const DirectoryComponents& directory, const std::string& name,
                                        WriteMode mode, const std::string& shownName) override;
  FreeSpace freeSpace() override;
  std::string volumeLabel() override;
  VolumeIdentity volumeIdentity() override;

 private:
  class Walk;

  // The image as it was when its stamp was taken, with the directories read.
  struct Mounted {
    std::unique_ptr<ImageFileSystem> fileSystem;
    std::unordered_map<std::uint64_t, std::shared_ptr<const ImageListing>> listings;
    // Each sub-directory's location, and the entry that listed it first.
    struct Claim {
      std::uint64_t parent = 0;
      std::string name;
    };
    std::unordered_map<std::uint64_t, Claim> claims;
  };
  // The locations of the directories from the root to one of them, which no
  // sub-directory may lead back to.
  using PathLocations = std::unordered_set<std::uint64_t>;
  // A directory reached from the root, with the directories on the way.
  struct Resolved {
    ImageEntry directory;
    std::shared_ptr<const ImageListing> listing;
    PathLocations path;
  };

  ImageVolume(std::string hostPath, std::optional<int> partition)
      : hostPath_(std::move(hostPath)), partition_(partition) {}
  static std::optional<HostFileStamp> stampOf(const std::string& hostPath);
  // The volume as the image holds it now; throws IoError 71 when it holds
  // none. The image file is looked at again by the calls that start on a
  // directory (listing it, entering it); the dates and files of what was
  // just listed come from the same reading.
  Mounted& mounted();
  Mounted& mountedAsListed();
  std::shared_ptr<const ImageListing> listingOf(Mounted& volume, const ImageEntry& directory);
  // Throws IoError 76 when a component is no directory or leads back up.
  Resolved resolve(Mounted& volume, const DirectoryComponents& directory);
  bool isPlainSubdir(Mounted& volume, const ImageEntry& entry, const ImageEntry& parent,
                     const ImageListing& parentListing, const PathLocations& path);
  std::unique_ptr<FileReader> readerOf(Mounted& volume, const ImageEntry* entry, const std::string& shownName);

  std::string hostPath_;
  std::optional<int> partition_;
  std::optional<HostFileStamp> stamp_;
  std::unique_ptr<Mounted> mounted_;
  std::uint64_t generation_ = 0;  // counts the readings of the image, so a walk sees a new one
};

}  // namespace catlabel
