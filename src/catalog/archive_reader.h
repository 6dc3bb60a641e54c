#pragma once
// The member directories of archive files: one member's name, date, time
// and uncompressed size per call. ZIP, ARC, PAK, LZH and ZOO are read by
// readers of their own and nothing is decompressed; 7Z, RAR, CAB and the tar
// family (packed kinds) are read through libarchive, headers only, within a
// bound of input and time. The reader returns a status and never shows a
// message; a damaged archive ends its member list cleanly with the members
// read so far.
//
// Use, one archive at a time:
//   ArchiveReader reader([&](std::string_view name) { return disk.openRead(name); });
//   if (reader.openArchive(name) == ArchiveStatus::ok)
//     while (reader.nextMember(memberName, info) == ArchiveStatus::ok) ...
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/byte_source.h"
#include "platform/volume/file_info.h"

namespace catlabel {

enum class ArchiveStatus {
  ok = 0,          // openArchive: the archive is open; nextMember: a member was returned
  end = 1,         // no further member; the archive is closed
  unreadable = 3,  // its structure was not found or reading failed; the archive is closed
  notArchive = 4,  // the name is not an archive's; nothing was opened
};

enum class ArchiveKind { zip, arc, lzh, pak, zoo, packed };

// The kind named by the end of a disk file name (trailing spaces removed):
// exactly "ZIP", "ARC", "LZH", "PAK" or "ZOO", or for the packed kinds ".7Z",
// ".RAR", ".CAB", ".TAR", ".TGZ", ".TBZ" or ".TXZ". Directory names are upper
// case, so "x.zip" is no archive; a name without a dot such as MYZIP is one of
// the first five kinds, while a packed kind needs its dot (GUITAR is no tar).
std::optional<ArchiveKind> archiveKindFor(std::string_view name);

// A host's long name of any case that names a packed archive by its ending:
// the short endings above, and ".tar.gz", ".tar.bz2", ".tar.xz", ".tar.zst".
bool isPackedArchiveName(std::string_view longName);

// The longest member name each kind gives; the catalogue keeps 12 characters.
int maxMemberNameLength(ArchiveKind kind);

class ArchiveReader {
 public:
  // Opens a file of the current directory by name. It may throw IoError or
  // return null; either makes the archive unreadable.
  using Opener = std::function<std::unique_ptr<ByteSource>(std::string_view name)>;

  explicit ArchiveReader(Opener open);
  ~ArchiveReader();
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  // Closes any archive still open, then opens the named file when its name
  // makes it an archive and finds the start of its member directory. A long
  // name, where the disk has one, can make the file a packed archive too.
  ArchiveStatus openArchive(std::string_view name, std::string_view longName = {});

  // The next member's name as stored (bytes kept as they are, cut to
  // maxMemberNameLength) and its FileInfo. Anything but ok closes the archive.
  ArchiveStatus nextMember(std::string& name, FileInfo& info);

  // The last member's whole name as stored, folders included (ZIP and LZH
  // keep such names; ARC, PAK and ZOO give only the name above): empty when
  // there is none beyond the name nextMember returned.
  const std::string& wholeName() const;

  bool isOpen() const;
  void close();

  struct Scan;  // the open archive's state, shared by the per-kind readers

 private:
  Opener open_;
  std::unique_ptr<Scan> scan_;
};

}  // namespace catlabel
