#pragma once
// What a drive letter is backed by: a host directory or the volume of a disk
// image. The disk services keep the drive table, the current directories and
// the parsing of drive paths; a volume answers for one directory at a time,
// named by its components below the root (upper-case 8.3 names).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/file_access.h"
#include "platform/volume/file_info.h"
#include "platform/volume/volume_info.h"

namespace catlabel {

using DirectoryComponents = std::vector<std::string>;

enum class EntryChoice {
  files,         // ordinary files: neither directories nor volume labels
  plainSubdirs,  // sub-directories the walk descends into
};

// One entry of a directory as the walk reads it, in one pass.
struct WalkEntry {
  std::string shortName;
  bool file = false;         // an ordinary file, with its date, time and size
  bool plainSubdir = false;  // a sub-directory the walk descends into
  FileInfo info;
  // The entry's own name where the volume keeps one beyond the 8.3 name
  // (the host name, a FAT long name), as its bytes are; else empty.
  std::string longName;
  std::uint8_t attributes = 0;  // dosAttribute bits
};

// The walk through one volume's directories, from a start directory down.
// It stands in one directory at a time; each directory is read once, and the
// walk goes into a sub-directory of that reading and back out again, so that
// nothing is looked up by path from the root.
class VolumeWalk {
 public:
  virtual ~VolumeWalk() = default;
  // The entries of the directory it stands in, in the order the volume lists
  // them, with their long names when asked for; nullopt when the directory
  // cannot be read.
  virtual std::optional<std::vector<WalkEntry>> read(bool withLongNames) = 0;
  // Into a plain sub-directory of the last reading of the directory it
  // stands in, by its short name. False when that directory is not there any
  // more; other failures throw IoError.
  virtual bool enter(const std::string& shortName) = 0;
  // Back to the directory it stood in before the last enter.
  virtual void leave() = 0;
  // A file of the last reading, by its short name. Failures throw IoError.
  virtual std::unique_ptr<FileReader> openRead(const std::string& shortName, const std::string& shownName) = 0;
};

enum class WriteMode {
  truncate,  // created or truncated
  append,    // created when missing
  replace,   // a new copy that takes the old one's place on close
};

class DriveVolume {
 public:
  virtual ~DriveVolume() = default;

  // The drive can be made current: its root can be read now.
  virtual bool ready() = 0;

  // A walk that starts in the directory; throws IoError as checkDirectory.
  virtual std::unique_ptr<VolumeWalk> walk(const DirectoryComponents& start) = 0;

  // Throws IoError unless the directory is there: 71 when the volume cannot
  // be read, 76 when a component is no directory.
  virtual void checkDirectory(const DirectoryComponents& directory) = 0;

  // The short names of the directory's entries of that choice matching the
  // pattern, in the order the volume lists them. Throws IoError.
  virtual std::vector<std::string> names(const DirectoryComponents& directory, std::string_view pattern,
                                         EntryChoice choice) = 0;

  // Fills the date, time and size of the first ordinary file or directory
  // matching the pattern; false when there is none. Throws IoError.
  virtual bool fileInfo(const DirectoryComponents& directory, std::string_view pattern, FileInfo& info) = 0;

  // An existing file by its name (no wildcards); shownName is for messages.
  // Failures throw IoError.
  virtual std::unique_ptr<FileReader> openRead(const DirectoryComponents& directory, const std::string& name,
                                               const std::string& shownName) = 0;
  virtual std::unique_ptr<FileWriter> openWrite(const DirectoryComponents& directory, const std::string& name,
                                                WriteMode mode, const std::string& shownName) = 0;

  // As the disk reports them; all 0 and the empty text when it cannot tell.
  virtual FreeSpace freeSpace() = 0;
  virtual std::string volumeLabel() = 0;
  // Kind unknown when the volume cannot be read.
  virtual VolumeIdentity volumeIdentity() = 0;

  // Host directory drives only: their root, the host path of a name, and the
  // short-name components that reach an existing host path from the root.
  virtual std::optional<std::string> hostRoot() const { return std::nullopt; }
  virtual std::optional<std::string> hostPath(const DirectoryComponents&, const std::string&) { return std::nullopt; }
  virtual std::optional<DirectoryComponents> componentsOf(const std::string&) { return std::nullopt; }
};

}  // namespace catlabel
