#pragma once
// What the walk and the listing need of the disk: the current directory, its
// files and sub-directories, file dates, entering a directory, and the member
// directories of archives. The program serves it from its disk services;
// tests serve it from a tree in memory.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_info.h"

namespace catlabel {

using MemberSink = std::function<void(const std::string& name, const FileInfo& info)>;

class CatalogDisk {
 public:
  virtual ~CatalogDisk() = default;
  virtual std::string currentDir() = 0;
  // False when the current directory cannot be read at all, so that the
  // walk can tell it from an empty one (whose names read the same: none).
  virtual bool currentDirReadable() { return true; }
  // 12-character name fields, in the order the file system lists them.
  virtual std::vector<std::string> readFileNames(std::string_view spec) = 0;
  virtual std::vector<std::string> readSubdirNames(std::string_view spec) = 0;
  // Sets the year to 0 when the file is not there.
  virtual void fileInfo(std::string_view name, FileInfo& info) = 0;
  // Makes a full path of the current drive the current directory; false when
  // that one directory cannot be entered, so that the walk leaves it out.
  virtual bool enterDirectory(std::string_view path) = 0;
  // Hands over each member of the named file of the current directory, in
  // the archive's order; nothing when the file is no readable archive.
  virtual void readArchiveMembers(std::string_view name, const MemberSink& member) = 0;
};

}  // namespace catlabel
