#pragma once
// An ISO 9660 CD image: the directory tree of its Joliet descriptor when it
// has one, otherwise of its primary descriptor, with the recording dates.
// The long names are the Rock Ridge names of the primary tree where it has
// them (for a Joliet tree, those of the same entries), else the Joliet names,
// else the ISO 9660 names.
// A CD has no free space; its label is the volume identifier.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/images/image_file_system.h"
#include "platform/images/rock_ridge_names.h"
#include "platform/images/rock_ridge_pairing.h"

namespace catlabel {

class IsoFileSystem : public ImageFileSystem {
 public:
  // nullptr when the image holds no primary volume descriptor.
  static std::unique_ptr<IsoFileSystem> open(const ImageBytes& image);

  ImageEntry root() override { return root_; }
  ImageListing list(const ImageEntry& directory) override;
  ImageRuns dataOf(const ImageEntry& file) override;
  FreeSpace freeSpace() override;
  std::string volumeLabel() override { return label_; }
  VolumeIdentity volumeIdentity() override;

 private:
  IsoFileSystem(ImageBytes image, std::uint32_t blockSize, bool joliet) : image_(std::move(image)), blockSize_(blockSize), joliet_(joliet) {}
  std::string nameOf(std::string_view recorded) const;
  ContinuationRead readContinuation() const;
  std::vector<PrimaryEntry> primaryEntriesIn(const ImageExtent& directory) const;
  // A Joliet folder's entries take the Rock Ridge names of the same folder in
  // the primary tree, where there is one; their folders are paired in turn.
  void takeRockRidgeNames(const ImageEntry& directory, const std::vector<ImageEntry>& entries, std::vector<std::string>& rockRidge);
  std::string_view directoryBytes(const ImageExtent& extent);

  ImageBytes image_;
  std::uint32_t blockSize_;
  bool joliet_;
  ImageEntry root_;
  // A Joliet folder's location, and the same folder in a primary tree with
  // Rock Ridge names; folders are paired as their parents are listed.
  std::map<std::uint64_t, ImageExtent> rockRidgeFolders_;
  std::uint64_t volumeBytes_ = 0;
  std::string label_;
  std::string volumeId_;      // the whole identifier, trimmed
  std::string creationDate_;  // as recorded: 16 digits and the zone byte's value
  std::vector<char> directoryBuffer_;
};

}  // namespace catlabel
