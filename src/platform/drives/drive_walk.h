#pragma once
// The walk of a print run over the current drive, from its current
// directory down: each directory read in one pass, giving the files that
// match the file specification, with their dates and sizes, and the plain
// sub-directories. The drive's current directory follows the walk into each
// directory it enters, so that the last one visited is current at the end.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/volume/drive_volume.h"

namespace catlabel {

struct WalkFile {
  std::string nameField;  // the 8.3 name in 12 characters
  FileInfo info;
  std::string longName;  // as the volume gives it; empty when it has none
  std::uint8_t attributes = 0;  // dosAttribute bits
};

struct DirectoryPass {
  bool readable = true;  // false: the directory could not be read, and lists nothing
  std::vector<WalkFile> files;       // in the order the volume lists them
  std::vector<std::string> subdirs;  // name fields, in the same order
  std::vector<std::string> subdirLongNames;  // of each of subdirs (under long names), empty when it has none
};

class DriveWalk {
 public:
  DriveWalk(std::unique_ptr<VolumeWalk> volume, DirectoryComponents& driveCurrentDir);

  // "\" or a path such as \GAMES\OLD, at any depth.
  std::string currentDir() const;
  // The directory the walk stands in. The specification is matched by its
  // last part; one longer than a specification may be matches nothing.
  DirectoryPass read(std::string_view spec);
  // Whether the readings give the long names, and a file whose long name
  // matches the specification is taken too.
  void useLongNames(bool on) { longNames_ = on; }
  // The readings give the long names (for the catalogue), whether or not
  // they are matched.
  void readLongNames() { readLongNames_ = true; }
  // Into a sub-directory of the last reading, by its name; false when it is
  // gone. Other failures throw IoError.
  bool enter(std::string_view name);
  void leave();
  // A file of the last reading, by its name. Failures throw IoError.
  std::unique_ptr<FileReader> openRead(std::string_view name);

 private:
  std::unique_ptr<VolumeWalk> volume_;
  DirectoryComponents& driveCurrentDir_;
  DirectoryComponents path_;
  bool longNames_ = false;
  bool readLongNames_ = false;
  std::size_t depth_ = 0;   // directories entered below the start
  std::size_t shared_ = 0;  // leading components of path_ that the drive's current directory has too
};

}  // namespace catlabel
