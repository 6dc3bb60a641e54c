#include "catalog/archive_reader.h"

#include <array>

#include "catalog/archive_scan.h"
#include "catalog/packed_members.h"
#include "platform/io/io_error.h"

namespace catlabel {
namespace {

struct KindRow {
  ArchiveKind kind;
  std::string_view ext;
  int maxNameLength;
};

// A packed archive's member is named by its whole stored path.
constexpr int packedNameLength = 1024;

constexpr std::array<KindRow, 12> kindTable{{
    {ArchiveKind::zip, "ZIP", 12},
    {ArchiveKind::arc, "ARC", 12},
    {ArchiveKind::lzh, "LZH", 20},
    {ArchiveKind::pak, "PAK", 12},
    {ArchiveKind::zoo, "ZOO", 19},
    {ArchiveKind::packed, ".7Z", packedNameLength},
    {ArchiveKind::packed, ".RAR", packedNameLength},
    {ArchiveKind::packed, ".CAB", packedNameLength},
    {ArchiveKind::packed, ".TAR", packedNameLength},
    {ArchiveKind::packed, ".TGZ", packedNameLength},
    {ArchiveKind::packed, ".TBZ", packedNameLength},
    {ArchiveKind::packed, ".TXZ", packedNameLength},
}};

// Endings of long names only: an 8.3 name cannot hold them.
constexpr std::array<std::string_view, 4> packedLongEndings{".TAR.GZ", ".TAR.BZ2", ".TAR.XZ", ".TAR.ZST"};

ArchiveStatus openKind(ArchiveScan& scan) {
  switch (scan.kind) {
    case ArchiveKind::zip: return openZip(scan);
    case ArchiveKind::zoo: return openZoo(scan);
    case ArchiveKind::packed: return openPacked(scan);
    default: return ArchiveStatus::ok;
  }
}

ArchiveStatus nextOfKind(ArchiveScan& scan, std::string& name, FileInfo& info) {
  switch (scan.kind) {
    case ArchiveKind::zip: return nextZipMember(scan, name, info);
    case ArchiveKind::arc:
    case ArchiveKind::pak: return nextArcMember(scan, name, info);
    case ArchiveKind::lzh: return nextLzhMember(scan, name, info);
    case ArchiveKind::zoo: return nextZooMember(scan, name, info);
    case ArchiveKind::packed: return nextPackedMember(scan, name, info);
  }
  return ArchiveStatus::unreadable;
}

}  // namespace

std::optional<ArchiveKind> archiveKindFor(std::string_view name) {
  for (const auto& row : kindTable)
    if (name.ends_with(row.ext)) return row.kind;
  return std::nullopt;
}

bool isPackedArchiveName(std::string_view longName) {
  std::string upper(longName);
  for (auto& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (archiveKindFor(upper) == ArchiveKind::packed) return true;
  for (const auto ending : packedLongEndings)
    if (upper.ends_with(ending)) return true;
  return false;
}

int maxMemberNameLength(ArchiveKind kind) {
  for (const auto& row : kindTable)
    if (row.kind == kind) return row.maxNameLength;
  return 12;
}

std::optional<std::string> nulTerminated(std::string_view field) {
  const auto nul = field.find('\0');
  if (nul == std::string_view::npos) return std::nullopt;
  return std::string(field.substr(0, nul));
}

FileInfo memberInfo(std::uint16_t date, std::uint16_t time, std::uint32_t size) {
  FileInfo info;
  unpackDate(date, info);
  unpackTime(time, info);
  info.size = size;
  return info;
}

ArchiveReader::Scan::Scan(ArchiveKind archiveKind, std::unique_ptr<ByteSource> bytes)
    : kind(archiveKind), source(std::move(bytes)), window(*source) {}
ArchiveReader::Scan::~Scan() = default;

ArchiveReader::ArchiveReader(Opener open) : open_(std::move(open)) {}
ArchiveReader::~ArchiveReader() = default;

bool ArchiveReader::isOpen() const { return scan_ != nullptr; }
void ArchiveReader::close() { scan_.reset(); }

ArchiveStatus ArchiveReader::openArchive(std::string_view name, std::string_view longName) {
  close();
  auto kind = archiveKindFor(name);
  if (!kind && isPackedArchiveName(longName)) kind = ArchiveKind::packed;
  if (!kind) return ArchiveStatus::notArchive;
  try {
    auto source = open_(name);
    if (!source) return ArchiveStatus::unreadable;
    scan_ = std::make_unique<Scan>(*kind, std::move(source));
    const auto status = openKind(*scan_);
    if (status != ArchiveStatus::ok) close();
    return status;
  } catch (const IoError&) {
    close();
    return ArchiveStatus::unreadable;
  }
}

const std::string& ArchiveReader::wholeName() const {
  static const std::string none;
  return scan_ ? scan_->wholeName : none;
}

ArchiveStatus ArchiveReader::nextMember(std::string& name, FileInfo& info) {
  if (!scan_) return ArchiveStatus::end;
  try {
    std::string memberName;
    FileInfo found;
    scan_->wholeName.clear();
    const auto status = nextOfKind(*scan_, memberName, found);
    if (status != ArchiveStatus::ok) {
      close();
      return status;
    }
    const auto limit = static_cast<std::size_t>(maxMemberNameLength(scan_->kind));
    name = memberName.substr(0, limit);
    info = found;
    return ArchiveStatus::ok;
  } catch (const IoError&) {
    close();
    return ArchiveStatus::unreadable;
  }
}

}  // namespace catlabel
