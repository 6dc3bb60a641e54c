// Removing a file, and keeping a copy of one beside it under a host name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/disk_services.h"
#include "platform/file_access_impl.h"
#include "platform/host_errors.h"
#include "platform/io_error.h"

namespace catlabel {

bool DiskServices::removeFile(std::string_view path) {
  const std::optional<std::string> host = hostPath(path);
  struct stat st;
  if (!host || lstat(host->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return unlink(host->c_str()) == 0;
}

// Through a replacing writer whose temporary file stands beside the copy, as
// the saves' own do: close() renames it into place.
void DiskServices::keepCopy(std::string_view path, std::string_view hostSuffix) {
  std::unique_ptr<FileReader> source = openRead(path);
  const std::optional<std::string> host = hostPath(path);
  if (!host) throw IoError(errorCode::fileNotFound, std::string(path));
  auto file = std::make_unique<FileWriter::Impl>();
  file->name = *host + std::string(hostSuffix);
  file->replacing = true;
  file->finalPath = file->name;
  std::string pattern = file->name.substr(0, file->name.find_last_of('/') + 1) + ".catlabel-XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  file->fd = mkostemp(temp.data(), O_CLOEXEC);
  if (file->fd < 0) throwHostError(errno, file->name);
  file->tempPath = temp.data();
  struct stat st;
  if (stat(host->c_str(), &st) == 0) fchmod(file->fd, st.st_mode & 07777);
  std::unique_ptr<FileWriter> copy(new FileWriter(std::move(file)));
  std::vector<char> buffer(64 * 1024);
  while (const std::size_t got = source->read(buffer.data(), buffer.size())) copy->write({buffer.data(), got});
  copy->close();
}

}  // namespace catlabel
