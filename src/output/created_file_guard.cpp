#include "output/created_file_guard.h"

#include "platform/drives/disk_services.h"

namespace catlabel {

namespace {

bool fileThere(DiskServices& disk, const std::string& path) {
  FileInfo info;
  disk.fileInfo(path, info);
  return info.year != 0;
}

}  // namespace

CreatedFileGuard::CreatedFileGuard(DiskServices& disk, std::string path)
    : disk_(disk), path_(std::move(path)), existedBefore_(fileThere(disk_, path_)) {}

CreatedFileGuard::~CreatedFileGuard() {
  if (!existedBefore_ && !kept_) disk_.removeFile(path_);
}

}  // namespace catlabel
