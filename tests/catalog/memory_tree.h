#pragma once
// A drive held in memory for the walk: directories with their files (in
// file-system order), sub-directories and archive members.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/catalog_disk.h"

namespace catlabel::testing {

struct MemoryFile {
  std::string name;
  FileInfo info;
  std::vector<std::pair<std::string, FileInfo>> members;  // non-empty: an archive
};

struct MemoryDirectory {
  std::vector<MemoryFile> files;
  std::vector<std::string> subdirs;  // names in file-system order
  bool unreadable = false;           // lists nothing, as a directory without read permission
};

class MemoryTree : public CatalogDisk {
 public:
  // Adds a directory by full path ("\\", "\\GAMES\\OLD"); its parent lists it.
  MemoryDirectory& directory(const std::string& path);
  MemoryFile& file(const std::string& directoryPath, const std::string& name, std::uint32_t size,
                   FileInfo date = {1994, 5, 17, 10, 30, 0, 0});

  std::string currentDir() override { return current_; }
  DirectoryPass readDirectory(std::string_view spec) override;
  bool enterSubdirectory(std::string_view name) override;
  void leaveSubdirectory() override;
  bool readArchiveMembers(std::string_view name, std::string_view longName, const MemberSink& member) override;

  // Makes a directory by full path the current one, as a walk's start.
  void enterDirectory(const std::string& path);
  std::vector<std::string> entered;  // every path entered, in order

 private:
  const MemoryFile* find(std::string_view name) const;
  std::map<std::string, MemoryDirectory> directories_;
  std::string current_ = "\\";
};

// "*.*", "*.EXE", "A?C.*": the wildcard match of a file specification.
bool matchesSpec(std::string_view name, std::string_view spec);

}  // namespace catlabel::testing
