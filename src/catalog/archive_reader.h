#pragma once
// The member directories of archive files (ZIP, ARC, PAK, LZH, ZOO): one
// member's name, date, time and uncompressed size per call. Nothing is
// decompressed. The reader returns a status and never shows a message; a
// damaged archive ends its member list cleanly with the members read so far.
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

#include "platform/byte_source.h"
#include "platform/file_info.h"

namespace catlabel {

enum class ArchiveStatus {
  ok = 0,          // openArchive: the archive is open; nextMember: a member was returned
  end = 1,         // no further member; the archive is closed
  unreadable = 3,  // its structure was not found or reading failed; the archive is closed
  notArchive = 4,  // the name is not an archive's; nothing was opened
};

enum class ArchiveKind { zip, arc, lzh, pak, zoo };

// The kind named by the last three characters of a disk file name (trailing
// spaces removed): exactly "ZIP", "ARC", "LZH", "PAK" or "ZOO". Directory
// names are upper case, so "x.zip" is no archive; a name without a dot such
// as MYZIP is one.
std::optional<ArchiveKind> archiveKindFor(std::string_view name);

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
  // makes it an archive and finds the start of its member directory.
  ArchiveStatus openArchive(std::string_view name);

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
