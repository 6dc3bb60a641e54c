#include "platform/images/rock_ridge_names.h"

#include "platform/io/little_endian.h"

namespace catlabel {

namespace {

constexpr std::size_t entryHeaderBytes = 4;  // signature, length, version
constexpr int maxContinuations = 16;          // a chain beyond this is damage, and could loop
constexpr std::uint8_t nameContinues = 0x01;
constexpr std::uint8_t nameIsSelfOrParent = 0x06;
constexpr std::uint32_t maxContinuationBytes = 2048;

struct Continuation {
  std::uint32_t block = 0, offset = 0, length = 0;
};

// Walks the entries of one area: the NM pieces are added to the name, and a
// CE entry gives the area that comes next. False when the name is complete.
bool readArea(std::string_view area, std::string& name, bool& continuing, Continuation& next, bool& hasNext) {
  for (std::size_t at = 0; at + entryHeaderBytes <= area.size();) {
    const std::string_view signature = area.substr(at, 2);
    const std::size_t length = static_cast<unsigned char>(area[at + 2]);
    if (length < entryHeaderBytes || at + length > area.size()) return false;
    const std::string_view entry = area.substr(at, length);
    if (signature == "ST") return false;
    if (signature == "NM" && length > entryHeaderBytes) {
      const auto flags = static_cast<std::uint8_t>(entry[4]);
      if (flags & nameIsSelfOrParent) return false;
      name += entry.substr(5);
      continuing = (flags & nameContinues) != 0;
      if (!continuing) return false;
    }
    if (signature == "CE" && length >= 28) {
      const auto block = le32(entry, 4), offset = le32(entry, 12), size = le32(entry, 20);
      if (block && offset && size) {
        next = {*block, *offset, *size};
        hasNext = true;
      }
    }
    at += length;
  }
  return true;
}

}  // namespace

std::string rockRidgeName(std::string_view systemUse, const ContinuationRead& readContinuation) {
  std::string name;
  bool continuing = false;
  std::string area(systemUse);
  for (int hop = 0; hop <= maxContinuations; ++hop) {
    Continuation next;
    bool hasNext = false;
    if (!readArea(area, name, continuing, next, hasNext) || !hasNext) break;
    area = readContinuation(next.block, next.offset, std::min(next.length, maxContinuationBytes));
  }
  return continuing && name.empty() ? std::string{} : name;
}

}  // namespace catlabel
