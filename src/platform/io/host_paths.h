#pragma once
// Host paths: joined and split at their slashes, resolved, and the working
// directory.
#include <string>
#include <string_view>
#include <vector>

namespace catlabel {

std::string joinHostPath(const std::string& dir, const std::string& name);
// The names between the slashes of a host path, empty ones left out.
std::vector<std::string> splitHostPath(std::string_view path);
std::string realHostPath(const std::string& hostPath);  // empty when it does not exist
std::string hostWorkingDirectory();                     // empty when it cannot be told

}  // namespace catlabel
