#pragma once
// Rock Ridge names: the NM entries in the system use area of an ISO 9660
// directory record, as Linux shows them. A name may go on in continuation
// areas (CE entries) elsewhere on the image.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace catlabel {

// The bytes of a continuation area: its block, the offset in it and its
// length; fewer (or none) where the image ends.
using ContinuationRead = std::function<std::string(std::uint32_t block, std::uint32_t offset, std::uint32_t length)>;

// The alternate name the record's system use area gives, or empty when it
// has none (or only the "." or ".." flags). Damaged entries end the search.
std::string rockRidgeName(std::string_view systemUse, const ContinuationRead& readContinuation);

}  // namespace catlabel
