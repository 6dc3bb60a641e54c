#include "catalog/archive_reader.h"

#include <array>

#include "catalog/archive_scan.h"
#include "platform/io_error.h"

namespace catlabel {
namespace {

struct KindRow {
  ArchiveKind kind;
  std::string_view ext;
  int maxNameLength;
};

constexpr std::array<KindRow, 5> kindTable{{
    {ArchiveKind::zip, "ZIP", 12},
    {ArchiveKind::arc, "ARC", 12},
    {ArchiveKind::lzh, "LZH", 20},
    {ArchiveKind::pak, "PAK", 12},
    {ArchiveKind::zoo, "ZOO", 19},
}};

ArchiveStatus openKind(ArchiveScan& scan) {
  switch (scan.kind) {
    case ArchiveKind::zip: return openZip(scan);
    case ArchiveKind::zoo: return openZoo(scan);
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
  }
  return ArchiveStatus::unreadable;
}

}  // namespace

std::optional<ArchiveKind> archiveKindFor(std::string_view name) {
  if (name.size() < 3) return std::nullopt;
  const auto ext = name.substr(name.size() - 3);
  for (const auto& row : kindTable)
    if (row.ext == ext) return row.kind;
  return std::nullopt;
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

ArchiveReader::ArchiveReader(Opener open) : open_(std::move(open)) {}
ArchiveReader::~ArchiveReader() = default;

bool ArchiveReader::isOpen() const { return scan_ != nullptr; }
void ArchiveReader::close() { scan_.reset(); }

ArchiveStatus ArchiveReader::openArchive(std::string_view name) {
  close();
  const auto kind = archiveKindFor(name);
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
