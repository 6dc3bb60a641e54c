#pragma once
// An ISO with both Joliet and Rock Ridge is listed from its Joliet tree, but
// named as Linux mounts it: each Joliet entry takes the Rock Ridge name of the
// same entry in the primary tree. A file is the same where its data starts at
// the same block; a folder (and files that share a block, as empty ones may)
// is told by its name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace catlabel {

struct PrimaryEntry {
  std::uint32_t extent = 0;
  std::uint32_t dataLength = 0;
  bool directory = false;
  std::string rockRidgeName;  // empty where the record has none
};

inline constexpr std::size_t noPrimaryEntry = static_cast<std::size_t>(-1);

// The index in primaries of the entry the Joliet one stands for, or
// noPrimaryEntry when none can be told apart.
std::size_t pairedPrimaryEntry(const std::vector<PrimaryEntry>& primaries, bool directory, std::uint32_t extent,
                               const std::string& jolietName);

}  // namespace catlabel
