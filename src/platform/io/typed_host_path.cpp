#include "platform/io/typed_host_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/io/host_paths.h"

namespace catlabel {

namespace {

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return "/";
}

}  // namespace

std::optional<std::string> typedHostPath(std::string_view typed) {
  if (typed.starts_with('/')) return std::string(typed);
  if (typed == "~") return homeFolder();
  if (typed.starts_with("~/")) return joinHostPath(homeFolder(), std::string(typed.substr(2)));
  const bool relative = typed.find('/') != std::string_view::npos &&
                        typed.find_first_of(":\\") == std::string_view::npos;
  if (relative) return joinHostPath(hostWorkingDirectory(), std::string(typed));
  return std::nullopt;
}

}  // namespace catlabel
