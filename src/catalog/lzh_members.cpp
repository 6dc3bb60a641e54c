// LZH with level-0 headers, found by their method text "-lh".
#include <algorithm>

#include "catalog/archive_scan.h"
#include "platform/io/little_endian.h"

namespace catlabel {
namespace {

constexpr std::string_view methodMark = "-lh";
constexpr std::int64_t methodOffset = 2;  // the method follows the size and checksum bytes
constexpr std::size_t headerReadLength = 44;
constexpr std::size_t nameOffset = 22;
constexpr std::size_t maxNameLength = 20;
// A header with a name of two or more characters is at least 26 bytes, so
// the next search can start this far behind the header's first byte.
constexpr std::int64_t skipWithName = 28;
constexpr std::int64_t shortestHeader = 24;  // an empty name

// How far behind the header's first byte the next search starts, before the
// compressed data is added. A header with a short name (0 or 1 characters)
// is shorter than the usual skip, which would step over the next header's
// method text and lose that member.
std::int64_t headerSkip(std::uint8_t headerSize) {
  const std::int64_t total = headerSize + 2;
  return total >= shortestHeader && total < skipWithName ? total : skipWithName;
}

}  // namespace

ArchiveStatus nextLzhMember(ArchiveScan& scan, std::string& name, FileInfo& info) {
  std::int64_t p = scan.scanPos;
  for (;; ++p) {
    p = scan.window.find(p, '-');
    if (p < 0 || p + 4 >= scan.window.length()) return ArchiveStatus::end;
    if (scan.window.bytesAt(p, methodMark.size()) == methodMark) break;
  }
  const std::int64_t start = p - methodOffset;
  if (start < 0) return ArchiveStatus::unreadable;
  const auto header = scan.window.bytesAt(start, headerReadLength);
  const auto nameLength = le8(header, 21);
  if (!nameLength) return ArchiveStatus::unreadable;
  const auto kept = std::min<std::size_t>(*nameLength, maxNameLength);
  // The last member of a small archive is followed by fewer than 44 bytes;
  // only the fields taken need to be there.
  if (header.size() < nameOffset + kept) return ArchiveStatus::unreadable;
  name = std::string(header.substr(nameOffset, kept));
  if (*nameLength > kept) scan.wholeName = scan.window.bytesAt(start + nameOffset, *nameLength);
  info = memberInfo(*le16(header, 17), *le16(header, 15), *le32(header, 11));
  scan.scanPos = start + headerSkip(*le8(header, 0)) + *le32(header, 7);
  return ArchiveStatus::ok;
}

}  // namespace catlabel
