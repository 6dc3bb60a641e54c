#pragma once
// A temporary host folder for a test, removed with everything in it
// afterwards, even where a test took away its permissions.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/host_files.h"
#include "temp_dir_pattern.h"

namespace catlabel::testing {

class TempDir {
 public:
  TempDir() {
    std::string pattern = tempDirPattern();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    for (auto& entry : std::filesystem::recursive_directory_iterator(
             path_, std::filesystem::directory_options::skip_permission_denied, ignored))
      if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

  // Writes a file below the folder, making its folders; returns its path.
  std::string file(const std::string& relative, const std::string& bytes = "") const {
    const std::string full = *this / relative;
    writeHostFile(full, bytes);
    return full;
  }
  std::string dir(const std::string& relative) const {
    const std::string full = *this / relative;
    std::filesystem::create_directories(full);
    return full;
  }

 private:
  std::string path_;
};

}  // namespace catlabel::testing
