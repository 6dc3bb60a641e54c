#pragma once
// What the walk and the listing need of the disk: the directory the walk
// stands in, read in one pass (its matching files with their dates and
// sizes, and its plain sub-directories), going into a sub-directory and back
// out, and the member directories of archives. The program serves it from
// its disk services; tests serve it from a tree in memory.
#include <functional>
#include <string>
#include <string_view>

#include "platform/drives/drive_walk.h"
#include "platform/volume/file_info.h"

namespace catlabel {

// A member's name as the catalogue keeps it, and its whole stored name when
// the archive has a longer one (else empty).
using MemberSink = std::function<void(const std::string& name, const FileInfo& info, const std::string& wholeName)>;

class CatalogDisk {
 public:
  virtual ~CatalogDisk() = default;
  // "\" or a path such as \GAMES\OLD, at any depth.
  virtual std::string currentDir() = 0;
  // The directory the walk stands in, read once: the files matching the
  // specification and the plain sub-directories, as 12-character name fields
  // in the order the file system lists them. Nothing is read again later:
  // sorting and printing use what this gives.
  virtual DirectoryPass readDirectory(std::string_view spec) = 0;
  // Into a sub-directory of the last reading; false when that one directory
  // cannot be entered, so that the walk leaves it out.
  virtual bool enterSubdirectory(std::string_view name) = 0;
  // Back to the directory that the last entered one lies in.
  virtual void leaveSubdirectory() = 0;
  // Hands over each member of the named file of the current directory, in
  // the archive's order; nothing when the file is no readable archive.
  // False when an archive of a packed kind (7Z, RAR, CAB, tar) could not be
  // read to its end, which its listing says; the other kinds end in silence.
  // The names are read before the first member is handed over.
  virtual bool readArchiveMembers(std::string_view name, std::string_view longName, const MemberSink& member) = 0;
  // The directory the walk stands in by the folders' own names (UTF-8),
  // where the drive knows them; else empty. Asked once, where the walk
  // starts: below it the walk knows the names from its own readings.
  virtual std::string longCurrentDir() { return {}; }
};

}  // namespace catlabel
