#include "output/services_catalog_disk.h"

#include "catalog/archive_reader.h"

namespace catlabel {

std::string ServicesCatalogDisk::currentDir() { return disk_.currentDir(); }

std::vector<std::string> ServicesCatalogDisk::readFileNames(std::string_view spec) {
  return disk_.readFileNames(spec);
}

std::vector<std::string> ServicesCatalogDisk::readSubdirNames(std::string_view spec) {
  return disk_.readSubdirNames(spec);
}

void ServicesCatalogDisk::fileInfo(std::string_view name, FileInfo& info) { disk_.fileInfo(name, info); }

void ServicesCatalogDisk::enterDirectory(std::string_view path) { disk_.changeDirectory(path); }

void ServicesCatalogDisk::readArchiveMembers(std::string_view name, const MemberSink& member) {
  ArchiveReader reader([this](std::string_view file) { return disk_.openRead(file); });
  if (reader.openArchive(name) != ArchiveStatus::ok) return;
  std::string memberName;
  FileInfo info;
  while (reader.nextMember(memberName, info) == ArchiveStatus::ok) member(memberName, info);
}

}  // namespace catlabel
