/*
 * Builds and takes apart host paths as text, and asks the host for resolved ones.
 */
#include "platform/io/host_paths.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace catlabel {

std::string joinHostPath(const std::string& dir, const std::string& name) {
  // An empty dir leaves the name relative, and "/" with "a" gives "/a", not "//a".
  return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::vector<std::string> splitHostPath(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/') {
      if (!part.empty()) parts.push_back(std::move(part));
      // A moved-from string has no guaranteed content, so it is cleared before the next name.
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

std::string realHostPath(const std::string& hostPath) {
  // Given a null buffer, realpath allocates the result, which must be freed here.
  char* resolved = realpath(hostPath.c_str(), nullptr);
  if (!resolved) return {};
  std::string result(resolved);
  std::free(resolved);
  return result;
}

std::string hostWorkingDirectory() {
  std::vector<char> buffer(PATH_MAX + 1);
  return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string{};
}

}  // namespace catlabel
