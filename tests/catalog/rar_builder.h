#pragma once
// RAR archives (the version 4 layout) built byte by byte, with stored
// members: no RAR archiver is packaged, and libarchive reads this layout.
// Every member carries the fixture stamp.
#include <string>
#include <vector>

namespace catlabel::archive_testing {

struct RarMember {
  std::string name;  // as stored: "\" between folders
  std::string bytes;
};

std::string buildRar(const std::vector<RarMember>& members);

}  // namespace catlabel::archive_testing
