// Removing the temporary files of replacing saves that were killed between
// creating the file and the rename. Only regular files of the save's own
// name pattern that nothing has written to for a minute are removed: a save
// takes far less, so a younger one may belong to another process's save
// that is still under way.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/drives/disk_services.h"
#include "platform/drives/disk_services_impl.h"
#include "platform/io/replacement_names.h"

namespace catlabel {
namespace {

constexpr std::time_t leftoverAgeSeconds = 60;

bool isLeftover(int directoryFd, const char* name, std::time_t now) {
  struct stat st;
  return isReplacementName(name) && fstatat(directoryFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(st.st_mode) && now - st.st_mtime > leftoverAgeSeconds;
}

}  // namespace

void DiskServices::removeLeftoverReplacements(std::string_view directory) {
  const std::optional<std::string> host = hostPath(directory);
  if (!host) return;
  const int directoryFd = open(host->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryFd < 0) return;
  DIR* listing = fdopendir(directoryFd);
  if (!listing) {
    close(directoryFd);
    return;
  }
  const std::time_t now = std::time(nullptr);
  std::vector<std::string> leftovers;  // removed after the listing, which removal would disturb
  while (const dirent* entry = readdir(listing))
    if (isLeftover(directoryFd, entry->d_name, now)) leftovers.push_back(entry->d_name);
  for (const std::string& name : leftovers) unlinkat(directoryFd, name.c_str(), 0);
  closedir(listing);
  if (!leftovers.empty()) impl_->host.cache.forget(*host);
}

}  // namespace catlabel
