#pragma once
// What the image drive needs of a file system on an image (FAT, ISO 9660):
// its root, the entries of a directory, the data of a file, free space and
// the label. The readers end a damaged structure where it stops making
// sense; they never read outside the image and never loop.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/images/image_bytes.h"
#include "platform/volume/file_info.h"
#include "platform/volume/volume_info.h"

namespace catlabel {

struct ImageEntry {
  std::string name;  // the 8.3 name the drive lists
  std::string longName;  // UTF-8: a VFAT, Rock Ridge or Joliet name; else empty
  bool directory = false;
  std::uint8_t attributes = 0;       // dosAttribute bits
  FileInfo info;                     // date, time and size (0 for a directory)
  std::uint64_t location = 0;        // where its data starts; tells directories apart
  // The data runs, where the file system records them: nearly always one,
  // kept in place; a file recorded in several pieces keeps the others after.
  ImageExtent extent;
  std::vector<ImageExtent> laterExtents;

  bool hidden() const { return (attributes & dosAttribute::hidden) != 0; }
  bool system() const { return (attributes & dosAttribute::system) != 0; }
  std::vector<ImageExtent> extents() const;
  std::uint64_t dataLength() const;
};

struct ImageListing {
  ImageListing() = default;
  explicit ImageListing(std::vector<ImageEntry> listed);

  std::vector<ImageEntry> entries;  // in the order the volume lists them

  void add(ImageEntry entry);
  // By name in upper case; the first entry of a name when a damaged
  // directory holds it twice.
  const ImageEntry* find(std::string_view upperName) const;

 private:
  // An open-addressing index of entries by their upper-cased names, hashed
  // and compared in place so that listing a directory copies no name: each
  // slot holds an entry's index plus one, 0 where it is free.
  void index(std::size_t entry);
  void indexAll();
  std::vector<std::uint32_t> slots_;
};

class ImageFileSystem {
 public:
  virtual ~ImageFileSystem() = default;

  virtual ImageEntry root() = 0;
  // The entries of a directory without "." and ".." (and without volume
  // labels); host read failures throw IoError.
  virtual ImageListing list(const ImageEntry& directory) = 0;
  virtual ImageRuns dataOf(const ImageEntry& file) = 0;
  virtual FreeSpace freeSpace() = 0;
  virtual std::string volumeLabel() = 0;  // 11 characters, or empty
  // The facts that tell this volume from others; source is left to the drive.
  virtual VolumeIdentity volumeIdentity() = 0;
};

}  // namespace catlabel
