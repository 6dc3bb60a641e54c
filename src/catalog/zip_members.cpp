// ZIP: the central directory, found through the end-of-central-directory
// record, then its entries found by their signature.
#include <algorithm>

#include "catalog/archive_scan.h"
#include "platform/io/little_endian.h"

namespace catlabel {
namespace {

constexpr std::string_view endRecordTail = "K\x05\x06";
constexpr std::string_view entryTail = "K\x01\x02";
constexpr std::size_t endRecordLength = 20;  // signature and the fields up to the directory offset
constexpr std::size_t entryFixedLength = 46;
constexpr std::size_t maxNameLength = 12;
// The end record is at least 22 bytes long, so the search starts this far
// from the end and never looks at the file's first byte.
constexpr std::int64_t lastCandidateFromEnd = 18;

bool signatureAt(ArchiveScan& scan, std::int64_t p, std::string_view tail) {
  return scan.window.bytesAt(p + 1, tail.size()) == tail;
}

}  // namespace

ArchiveStatus openZip(ArchiveScan& scan) {
  std::int64_t p = scan.window.length() - lastCandidateFromEnd;
  for (p = scan.window.findBack(p, 'P'); p >= 1; p = scan.window.findBack(p - 1, 'P'))
    if (signatureAt(scan, p, endRecordTail)) break;
  if (p < 1) return ArchiveStatus::unreadable;
  const auto offset = le32(scan.window.bytesAt(p, endRecordLength), 16);
  if (!offset) return ArchiveStatus::unreadable;
  scan.scanPos = *offset;
  return ArchiveStatus::ok;
}

ArchiveStatus nextZipMember(ArchiveScan& scan, std::string& name, FileInfo& info) {
  std::int64_t p = scan.scanPos;
  for (;; ++p) {
    p = scan.window.find(p, 'P');
    if (searchExhausted(scan, p)) return ArchiveStatus::end;
    if (signatureAt(scan, p, entryTail)) break;
  }
  const auto entry = scan.window.bytesAt(p, entryFixedLength + maxNameLength);
  const auto time = le16(entry, 12), date = le16(entry, 14), nameLength = le16(entry, 28);
  const auto size = le32(entry, 24);
  if (!time || !date || !size || !nameLength) return ArchiveStatus::unreadable;
  const auto kept = std::min<std::size_t>(*nameLength, maxNameLength);
  if (entry.size() < entryFixedLength + kept) return ArchiveStatus::unreadable;
  name = std::string(entry.substr(entryFixedLength, kept));
  if (*nameLength > kept) scan.wholeName = scan.window.bytesAt(p + entryFixedLength, *nameLength);
  info = memberInfo(*date, *time, *size);
  // The next search passes over the name, extra field and comment.
  scan.scanPos = p + entryFixedLength - 1;
  return ArchiveStatus::ok;
}

}  // namespace catlabel
