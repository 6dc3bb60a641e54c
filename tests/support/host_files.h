#pragma once
// Reading and writing host files byte for byte, outside the disk services,
// to set up what a test needs and to look at what the program wrote.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace catlabel::testing {

// The whole file; empty when it cannot be read.
inline std::string readHostFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file, making its folders first.
inline void writeHostFile(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace catlabel::testing
