// Opening files by drive path: the path names a drive, a directory and a
// file, and the drive's volume opens it.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/drives/disk_services.h"
#include "platform/drives/disk_services_impl.h"
#include "platform/host/host_volume.h"
#include "platform/io/file_access_impl.h"
#include "platform/io/host_errors.h"
#include "platform/io/host_replacement.h"
#include "platform/io/io_error.h"
#include "platform/volume/wildcard.h"

namespace catlabel {

DrivePlace DiskServices::Impl::filePlace(std::string_view path) {
  if (path.empty() || path.size() > maxFilePathLength) throw IoError(errorCode::badFileName, std::string(path));
  DrivePlace place = placeOf(path);
  if (!place.name.empty() && !hasWildcards(place.name)) return place;
  place.drive->volume->checkDirectory(place.directory);  // a missing directory is reported first
  throw IoError(errorCode::badFileName, std::string(path));
}

std::unique_ptr<FileReader> DiskServices::openRead(std::string_view path) {
  DrivePlace place = impl_->filePlace(path);
  return place.drive->volume->openRead(place.directory, place.name, std::string(path));
}

std::unique_ptr<FileWriter> DiskServices::openWriter(std::string_view path, WriteMode mode) {
  DrivePlace place = impl_->filePlace(path);
  return place.drive->volume->openWrite(place.directory, place.name, mode, std::string(path));
}

std::unique_ptr<FileWriter> DiskServices::openWrite(std::string_view path) { return openWriter(path, WriteMode::truncate); }

std::unique_ptr<FileWriter> DiskServices::openAppend(std::string_view path) { return openWriter(path, WriteMode::append); }

std::unique_ptr<FileWriter> DiskServices::openReplace(std::string_view path) { return openWriter(path, WriteMode::replace); }

std::unique_ptr<FileWriter> DiskServices::openHostForWriting(const std::string& hostPath) {
  const int fd = open(hostPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throwHostError(errno, hostPath);
  return makeFileWriter(fd, hostPath);
}

std::unique_ptr<FileReader> DiskServices::openHostRead(const std::string& hostPath) {
  return openHostReader(AT_FDCWD, hostPath, hostPath, errorCode::fileNotFound);
}

std::unique_ptr<FileWriter> DiskServices::openHostReplace(const std::string& hostPath) {
  return openReplacingHostFile(hostPath, newHostFileMode(), hostPath);
}

}  // namespace catlabel
