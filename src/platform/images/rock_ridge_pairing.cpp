#include "platform/images/rock_ridge_pairing.h"

namespace catlabel {

namespace {

// The one index that the test picks out, or noPrimaryEntry for none or more.
template <typename Test>
std::size_t onlyOne(const std::vector<std::size_t>& candidates, const std::vector<PrimaryEntry>& primaries, Test test) {
  std::size_t found = noPrimaryEntry;
  for (std::size_t index : candidates) {
    if (!test(primaries[index])) continue;
    if (found != noPrimaryEntry) return noPrimaryEntry;
    found = index;
  }
  return found;
}

}  // namespace

std::size_t pairedPrimaryEntry(const std::vector<PrimaryEntry>& primaries, bool directory, std::uint32_t extent,
                               const std::string& jolietName) {
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < primaries.size(); ++i)
    if (primaries[i].directory == directory && !primaries[i].rockRidgeName.empty() &&
        (directory || primaries[i].extent == extent))
      candidates.push_back(i);
  if (!directory && candidates.size() == 1) return candidates.front();
  if (const std::size_t same = onlyOne(candidates, primaries, [&](const PrimaryEntry& p) { return p.rockRidgeName == jolietName; });
      same != noPrimaryEntry)
    return same;
  // A Joliet name is cut at 64 characters; the Rock Ridge name goes on.
  return onlyOne(candidates, primaries,
                 [&](const PrimaryEntry& p) { return !jolietName.empty() && p.rockRidgeName.starts_with(jolietName); });
}

}  // namespace catlabel
