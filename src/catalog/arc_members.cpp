// ARC and PAK: headers introduced by the marker byte 26, found by searching.
#include "catalog/archive_scan.h"
#include "platform/io/little_endian.h"

namespace catlabel {
namespace {

constexpr unsigned char marker = 26;
constexpr std::size_t headerLength = 28;  // behind the marker
constexpr std::size_t nameFieldLength = 13;
constexpr std::uint8_t endOfArchiveMethod = 0;

}  // namespace

ArchiveStatus nextArcMember(ArchiveScan& scan, std::string& name, FileInfo& info) {
  const std::int64_t p = scan.window.find(scan.scanPos, marker);
  if (searchExhausted(scan, p)) return ArchiveStatus::end;
  const auto header = scan.window.bytesAt(p + 1, headerLength);
  if (header.size() < headerLength) return ArchiveStatus::unreadable;
  if (*le8(header, 0) == endOfArchiveMethod) return ArchiveStatus::end;
  const auto stored = nulTerminated(header.substr(1, nameFieldLength));
  if (!stored) return ArchiveStatus::unreadable;
  const auto compressed = *le32(header, 14);
  name = *stored;
  info = memberInfo(*le16(header, 18), *le16(header, 20), *le32(header, 24));
  // The next search starts at the last byte of this member's compressed data.
  scan.scanPos = p + static_cast<std::int64_t>(headerLength) + compressed;
  return ArchiveStatus::ok;
}

}  // namespace catlabel
