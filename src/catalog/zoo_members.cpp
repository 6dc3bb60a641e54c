// ZOO: directory entries chained by their next-entry offsets.
#include "catalog/archive_scan.h"
#include "platform/io/little_endian.h"

namespace catlabel {
namespace {

constexpr std::size_t archiveHeaderLength = 26;
constexpr std::int64_t entryReadLength = 58;
constexpr std::size_t nameOffset = 38;
constexpr std::size_t nameFieldLength = 20;

}  // namespace

ArchiveStatus openZoo(ArchiveScan& scan) {
  const auto first = le16(scan.window.bytesAt(0, archiveHeaderLength), 24);
  if (!first) return ArchiveStatus::unreadable;
  // Only the low half of the 32-bit offset is taken, as a signed number.
  scan.scanPos = static_cast<std::int16_t>(*first);
  return ArchiveStatus::ok;
}

ArchiveStatus nextZooMember(ArchiveScan& scan, std::string& name, FileInfo& info) {
  const std::int64_t at = scan.scanPos;
  if (at == 0) return ArchiveStatus::end;
  // A chain that points back to an entry already read would repeat forever.
  if (at <= scan.lastEntry) return ArchiveStatus::unreadable;
  if (scan.window.length() - at <= entryReadLength) return ArchiveStatus::end;
  const auto entry = scan.window.bytesAt(at, entryReadLength);
  if (entry.size() < static_cast<std::size_t>(entryReadLength)) return ArchiveStatus::unreadable;
  const auto stored = nulTerminated(entry.substr(nameOffset, nameFieldLength));
  if (!stored) return ArchiveStatus::unreadable;
  name = *stored;
  info = memberInfo(*le16(entry, 14), *le16(entry, 16), *le32(entry, 20));
  scan.lastEntry = at;
  scan.scanPos = *le32(entry, 6);
  return ArchiveStatus::ok;
}

}  // namespace catlabel
