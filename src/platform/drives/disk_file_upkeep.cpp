// Removing a file, and keeping a copy of one beside it under a host name.
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/drives/disk_services.h"
#include "platform/io/file_access_impl.h"
#include "platform/io/io_error.h"

namespace catlabel {

bool DiskServices::removeFile(std::string_view path) {
  const std::optional<std::string> host = hostPath(path);
  struct stat st;
  if (!host || lstat(host->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return unlink(host->c_str()) == 0;
}

// Through a replacing writer, as the saves' own files are written.
void DiskServices::keepCopy(std::string_view path, std::string_view hostSuffix) {
  std::unique_ptr<FileReader> source = openRead(path);
  const std::optional<std::string> host = hostPath(path);
  if (!host) throw IoError(errorCode::fileNotFound, std::string(path));
  const std::string copyPath = *host + std::string(hostSuffix);
  struct stat st;
  const unsigned mode = stat(host->c_str(), &st) == 0 ? st.st_mode & 07777 : 0600;
  std::unique_ptr<FileWriter> copy = openReplacingHostFile(copyPath, mode, copyPath);
  std::vector<char> buffer(64 * 1024);
  while (const std::size_t got = source->read(buffer.data(), buffer.size())) copy->write({buffer.data(), got});
  copy->close();
}

}  // namespace catlabel
