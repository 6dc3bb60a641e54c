// 7Z, RAR, CAB and the tar family through libarchive: each entry's header is
// read and its data skipped. libarchive reads from the archive's ByteSource
// through callbacks, so an archive on an image is read like one on the host.
// A tar inside gzip, bzip2, xz or zstd can only be listed by decompressing
// it, so every archive is read within a bound of input and time; past it, the
// member list ends as a damaged archive's does.
#include "catalog/packed_members.h"

#include <locale.h>

#include "catalog/archive_scan.h"
#include "platform/images/archive_library.h"
#include "platform/io/cp437.h"
#include "platform/host/host_directory.h"
#include "platform/io/utf8.h"

namespace catlabel {
namespace {

constexpr std::size_t blockSize = 64 * 1024;

// libarchive converts stored names through the thread's character set: in
// the C locale a 7Z or RAR name outside ASCII has no form at all. Each call
// into it runs in a UTF-8 locale, so every name arrives as UTF-8.
class Utf8Names {
 public:
  Utf8Names() : before_(utf8Locale() ? uselocale(utf8Locale()) : nullptr) {}
  ~Utf8Names() {
    if (before_) uselocale(before_);
  }
  Utf8Names(const Utf8Names&) = delete;
  Utf8Names& operator=(const Utf8Names&) = delete;

 private:
  static locale_t utf8Locale() {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return utf8;
  }
  locale_t before_;
};

// A stored name as CP437 bytes: what the code page lacks, and control
// characters, become "_"; bytes that are not UTF-8 are kept as they are, as
// the other kinds keep theirs.
std::string storedName(archive_entry* entry) {
  const char* utf8 = archiveLibrary().entry_pathname_utf8(entry);
  if (!utf8) {
    const char* raw = archiveLibrary().entry_pathname(entry);
    return raw ? std::string(raw) : std::string{};
  }
  std::string_view text(utf8);
  std::string name;
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = utf8Decode(text, code);
    if (length == 0) {
      name += text.front();
      text.remove_prefix(1);
      continue;
    }
    const auto byte = code < 32 ? std::nullopt : unicodeToCp437(code);
    name += byte ? static_cast<char>(*byte) : '_';
    text.remove_prefix(length);
  }
  return name;
}

}  // namespace

PackedArchive::PackedArchive(ByteSource& source, PackedLimits limits)
    : source_(source), limits_(limits), buffer_(blockSize), handle_(archiveLibrary().read_new()) {}

PackedArchive::~PackedArchive() {
  if (handle_) archiveLibrary().read_free(handle_);
}

bool PackedArchive::withinBounds() {
  return bytesRead_ <= limits_.maxInputBytes && std::chrono::steady_clock::now() <= deadline_;
}

la_ssize_t PackedArchive::readBlock(archive*, void* self, const void** block) {
  auto& packed = *static_cast<PackedArchive*>(self);
  if (!packed.withinBounds()) return ARCHIVE_FATAL;
  const auto count = packed.source_.read(packed.buffer_.data(), packed.buffer_.size());
  packed.bytesRead_ += count;
  *block = packed.buffer_.data();
  return static_cast<la_ssize_t>(count);
}

la_int64_t PackedArchive::seekTo(archive*, void* self, la_int64_t offset, int whence) {
  auto& source = static_cast<PackedArchive*>(self)->source_;
  const auto base = whence == SEEK_SET   ? 0
                    : whence == SEEK_CUR ? static_cast<la_int64_t>(source.position())
                                         : static_cast<la_int64_t>(source.length());
  const auto target = base + offset;
  if (target < 0) return ARCHIVE_FATAL;
  source.seek(static_cast<std::uint64_t>(target));
  return target;
}

la_int64_t PackedArchive::skipBytes(archive* handle, void* self, la_int64_t request) {
  auto& source = static_cast<PackedArchive*>(self)->source_;
  const auto left = static_cast<la_int64_t>(source.length()) - static_cast<la_int64_t>(source.position());
  const auto skipped = request < left ? request : (left > 0 ? left : 0);
  return seekTo(handle, self, skipped, SEEK_CUR) < 0 ? 0 : skipped;
}

ArchiveStatus PackedArchive::open() {
  if (!handle_) return ArchiveStatus::unreadable;
  const Utf8Names names;
  deadline_ = std::chrono::steady_clock::now() + limits_.maxTime;
  archiveLibrary().read_support_filter_all(handle_);
  archiveLibrary().read_support_format_7zip(handle_);
  archiveLibrary().read_support_format_rar(handle_);
  archiveLibrary().read_support_format_rar5(handle_);
  archiveLibrary().read_support_format_cab(handle_);
  archiveLibrary().read_support_format_tar(handle_);
  archiveLibrary().read_set_callback_data(handle_, this);
  archiveLibrary().read_set_read_callback(handle_, &PackedArchive::readBlock);
  archiveLibrary().read_set_seek_callback(handle_, &PackedArchive::seekTo);
  archiveLibrary().read_set_skip_callback(handle_, &PackedArchive::skipBytes);
  source_.seek(0);
  return archiveLibrary().read_open1(handle_) == ARCHIVE_OK ? ArchiveStatus::ok : ArchiveStatus::unreadable;
}

ArchiveStatus PackedArchive::next(std::string& name, FileInfo& info) {
  const Utf8Names names;
  for (;;) {
    archive_entry* entry = nullptr;
    const int status = archiveLibrary().read_next_header(handle_, &entry);
    if (status == ARCHIVE_EOF) return ArchiveStatus::end;
    if (status < ARCHIVE_WARN || !withinBounds()) return ArchiveStatus::unreadable;
    // Folders are implied by their members' paths, as in the other kinds'
    // listings; only files are members.
    if (archiveLibrary().entry_filetype(entry) == AE_IFDIR) continue;
    name = storedName(entry);
    info = FileInfo{};
    setHostDateTime(info, archiveLibrary().entry_mtime_is_set(entry) ? archiveLibrary().entry_mtime(entry) : 0);
    info.size = archiveLibrary().entry_size_is_set(entry) ? clampedSize(archiveLibrary().entry_size(entry)) : 0;
    return ArchiveStatus::ok;
  }
}

ArchiveStatus openPacked(ArchiveScan& scan) {
  scan.packed = std::make_unique<PackedArchive>(*scan.source, PackedLimits{});
  return scan.packed->open();
}

ArchiveStatus nextPackedMember(ArchiveScan& scan, std::string& name, FileInfo& info) {
  return scan.packed ? scan.packed->next(name, info) : ArchiveStatus::unreadable;
}

}  // namespace catlabel
