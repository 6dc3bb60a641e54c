#pragma once
// The state of one open archive and the per-kind member readers behind
// ArchiveReader. Positions are 0-based and 64-bit, so no size field read from
// a damaged archive can wrap a position round to a member already returned.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/archive_reader.h"
#include "catalog/byte_window.h"

namespace catlabel {

class PackedArchive;

struct ArchiveReader::Scan {
  Scan(ArchiveKind archiveKind, std::unique_ptr<ByteSource> bytes);
  ~Scan();

  ArchiveKind kind;
  std::unique_ptr<ByteSource> source;
  ByteWindow window;
  // ZIP, ARC, PAK, LZH: where the forward search for the next header starts.
  // ZOO: the offset of the next directory entry (0 ends the chain).
  std::int64_t scanPos = 0;
  // ZOO: the offset of the entry last returned; the chain must move past it.
  std::int64_t lastEntry = 0;
  // The packed kinds: libarchive's reader over the source.
  std::unique_ptr<PackedArchive> packed;
  // ZIP, LZH: the last member's whole stored name, its folders included,
  // when the archive holds one beyond the name returned; else empty.
  std::string wholeName;
};

using ArchiveScan = ArchiveReader::Scan;

// Finds the central directory from the end-of-central-directory record.
ArchiveStatus openZip(ArchiveScan& scan);
ArchiveStatus nextZipMember(ArchiveScan& scan, std::string& name, FileInfo& info);

// ARC and PAK share one layout.
ArchiveStatus nextArcMember(ArchiveScan& scan, std::string& name, FileInfo& info);

ArchiveStatus nextLzhMember(ArchiveScan& scan, std::string& name, FileInfo& info);

// Reads the archive header for the offset of the first directory entry.
ArchiveStatus openZoo(ArchiveScan& scan);
ArchiveStatus nextZooMember(ArchiveScan& scan, std::string& name, FileInfo& info);

// The packed kinds, through libarchive (packed_members.cpp).
ArchiveStatus openPacked(ArchiveScan& scan);
ArchiveStatus nextPackedMember(ArchiveScan& scan, std::string& name, FileInfo& info);

// The forward searches stop when the byte just examined is one of the file's
// last two: no header can start there.
inline bool searchExhausted(const ArchiveScan& scan, std::int64_t examined) {
  return examined < 0 || examined + 2 >= scan.window.length();
}

// The text before the first NUL of a fixed name field; nullopt without a NUL.
std::optional<std::string> nulTerminated(std::string_view field);

// Date, time and size from their packed fields.
FileInfo memberInfo(std::uint16_t date, std::uint16_t time, std::uint32_t size);

}  // namespace catlabel
