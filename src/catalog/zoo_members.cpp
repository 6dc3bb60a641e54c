// ZOO: directory entries chained by their next-entry offsets.
#include "catalog/archive_scan.h"

#include <algorithm>

#include "platform/io/io_error.h"
#include "platform/io/little_endian.h"

namespace catlabel {
namespace {

constexpr std::size_t archiveHeaderLength = 26;
constexpr std::int64_t entryReadLength = 58;
constexpr std::size_t nameOffset = 38;
constexpr std::size_t nameFieldLength = 20;

// A type-2 entry may go on beyond its 13-byte name with a variable part: the
// lengths of a long name and of a folder name, then the two names.
namespace variable {
constexpr std::size_t entryType = 4;
constexpr std::size_t shortNameLength = 13;
constexpr std::size_t partLength = 51;  // 2 bytes
constexpr std::size_t partStart = 56;
constexpr std::size_t namesStart = 2;  // after the two length bytes
constexpr std::size_t longestNames = namesStart + 2 * 255;
}  // namespace variable

// The text of a name field up to its first NUL, or all of it without one.
std::string fieldText(std::string_view field) { return std::string(field.substr(0, field.find('\0'))); }

// The member's folder and long name joined as the archiver stored them, or
// empty when the entry has neither (or its variable part does not fit).
std::string zooWholeName(ArchiveScan& scan, std::int64_t at, const std::string& entry, const std::string& shortName) {
  if (entry[variable::entryType] != 2 || entry.substr(nameOffset, variable::shortNameLength).find('\0') == std::string_view::npos)
    return {};
  const std::uint16_t partLength = *le16(entry, variable::partLength);
  const std::int64_t partAt = at + static_cast<std::int64_t>(variable::partStart);
  if (partLength < variable::namesStart || partAt + partLength > scan.window.length()) return {};
  std::string part;
  try {
    part = scan.window.bytesAt(partAt, std::min<std::size_t>(partLength, variable::longestNames));
  } catch (const IoError&) {
    return {};  // the member keeps its short name
  }
  if (part.size() < variable::namesStart) return {};
  const std::size_t nameLength = static_cast<unsigned char>(part[0]), folderLength = static_cast<unsigned char>(part[1]);
  if (variable::namesStart + nameLength + folderLength > part.size()) return {};
  const std::string longName = fieldText(std::string_view(part).substr(variable::namesStart, nameLength));
  std::string folder = fieldText(std::string_view(part).substr(variable::namesStart + nameLength, folderLength));
  if (folder.empty()) return longName;
  if (folder.back() != '/') folder += '/';
  return folder + (longName.empty() ? shortName : longName);
}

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
  // Last: reading the variable part may move the window under entry.
  scan.wholeName = zooWholeName(scan, at, std::string(entry), name);
  return ArchiveStatus::ok;
}

}  // namespace catlabel
