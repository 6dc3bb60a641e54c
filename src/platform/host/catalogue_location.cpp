#include "platform/host/catalogue_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace catlabel {

namespace {

std::string userHome() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

std::string defaultCataloguePath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::string(data) + "/catlabel/catalogue.sqlite";
  const std::string home = userHome();
  return home.empty() ? std::string{} : home + "/.local/share/catlabel/catalogue.sqlite";
}

std::string prepareFolderOf(const std::string& filePath) {
  const std::size_t slash = filePath.rfind('/');
  if (slash == std::string::npos || slash == 0) return {};
  const std::string folder = filePath.substr(0, slash);
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return std::string(std::strerror(errno));
  }
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) return std::strerror(errno);
  return S_ISDIR(st.st_mode) ? std::string{} : folder + " is not a folder";
}

}  // namespace catlabel
