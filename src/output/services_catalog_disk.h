#pragma once
// The walk's view of a real drive: the disk services, and the archive reader
// on the files of the current directory.
#include "catalog/catalog_disk.h"
#include "platform/disk_services.h"

namespace catlabel {

class ServicesCatalogDisk : public CatalogDisk {
 public:
  explicit ServicesCatalogDisk(DiskServices& disk) : disk_(disk) {}

  std::string currentDir() override;
  std::vector<std::string> readFileNames(std::string_view spec) override;
  std::vector<std::string> readSubdirNames(std::string_view spec) override;
  void fileInfo(std::string_view name, FileInfo& info) override;
  // Failures throw IoError, for the error handler.
  void enterDirectory(std::string_view path) override;
  void readArchiveMembers(std::string_view name, const MemberSink& member) override;

 private:
  DiskServices& disk_;
};

}  // namespace catlabel
