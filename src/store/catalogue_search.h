#pragma once
// The one search of --find and the Find screen: a name pattern, or the text
// of a disk's code (as a phone's scan of its label gives it), which finds
// that disk's entries.
#include <cstddef>
#include <string_view>
#include <vector>

#include "store/catalogue_store.h"

namespace catlabel {

std::vector<FoundEntry> findEntries(CatalogueStore& store, std::string_view pattern, std::size_t limit);

// The number of the disk recorded under this identity; nothing for a disk
// the catalogue does not hold.
std::optional<int> recordedDiskNumber(CatalogueStore& store, const VolumeIdentity& identity);

}  // namespace catlabel
