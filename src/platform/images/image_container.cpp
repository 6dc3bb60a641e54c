#include "platform/images/image_container.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/host/worker_process.h"
#include "platform/images/archive_library.h"
#include "platform/images/dsk_library.h"

namespace catlabel {
namespace {

// The floppy archives by their signatures, each with its libdsk driver.
// The driver is always named: libdsk's own guess could also take a name
// for a real floppy drive or a remote one.
struct FloppyArchiveKind {
  std::string_view signature;
  const char* driver;
};

constexpr std::array<FloppyArchiveKind, 6> floppyArchiveKinds{{
    {"IMD ", "imd"},
    {std::string_view("TD\0", 3), "tele"},
    {std::string_view("td\0", 3), "tele"},  // advanced compression
    {"CQ\x14", "copyqm"},
    {"MV - CPC", "dsk"},
    {"EXTENDED CPC DSK", "edsk"},
}};

constexpr std::array<std::string_view, 3> packedSignatures{
    "\x1F\x8B", std::string_view("\xFD" "7zXZ\0", 6), std::string_view("PK\x03\x04", 4)};

const char* floppyDriverOf(const std::string& hostPath, std::string_view firstBytes) {
  for (const auto& kind : floppyArchiveKinds)
    if (firstBytes.starts_with(kind.signature)) return kind.driver;
  std::string lower = hostPath.size() >= 4 ? hostPath.substr(hostPath.size() - 4) : std::string{};
  for (auto& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower == ".cfi" ? "cfi" : nullptr;
}

// A file for the unpacked image that has no name on disk: it goes when the
// last reader closes it, whatever ends the program.
int anonymousFile() {
  const char* dir = std::getenv("TMPDIR");
  if (!dir || !*dir) dir = "/tmp";
  int fd = ::open(dir, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = std::string(dir) + "/catlabel-image-XXXXXX";
  fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) unlink(name.c_str());
  return fd;
}

// Appends to the unpacked image within its bound; false (errno set) when the
// bound or the disk is reached.
class BoundedCopy {
 public:
  explicit BoundedCopy(std::uint64_t bound) : fd_(anonymousFile()), bound_(bound) {}
  ~BoundedCopy() {
    if (fd_ >= 0) ::close(fd_);
  }
  BoundedCopy(const BoundedCopy&) = delete;
  BoundedCopy& operator=(const BoundedCopy&) = delete;

  bool ok() const { return fd_ >= 0; }

  bool append(const void* data, std::size_t count) {
    if (written_ + count > bound_) {
      errno = EFBIG;
      return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    for (std::size_t done = 0; done < count;) {
      const ssize_t put = ::write(fd_, bytes + done, count - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      done += static_cast<std::size_t>(put);
    }
    written_ += count;
    return true;
  }

  std::optional<ImageBytes> finish(const std::string& name) {
    const int fd = fd_;
    fd_ = -1;
    return ImageBytes::adopt(fd, name);
  }

 private:
  int fd_;
  std::uint64_t bound_;
  std::uint64_t written_ = 0;
};

struct DriveCloser {
  DSK_PDRIVER drive = nullptr;
  ~DriveCloser() {
    if (drive) dskLibrary().close(&drive);
  }
};

// Every logical sector in order, as a raw diskette image holds them, into
// copy; 0, or the errno of the failure. A sector that cannot be read is left
// as zeros, so that the rest of the disk is still listed.
int writeFloppySectors(const std::string& openPath, const char* driver, BoundedCopy& copy) {
  DriveCloser closer;
  DSK_GEOMETRY geometry{};
  const DskLibrary& dsk = dskLibrary();
  if (dsk.open(&closer.drive, openPath.c_str(), driver, nullptr) != DSK_ERR_OK ||
      dsk.getgeom(closer.drive, &geometry) != DSK_ERR_OK)
    return EINVAL;
  const std::uint64_t sectors = std::uint64_t{geometry.dg_cylinders} * geometry.dg_heads * geometry.dg_sectors;
  if (geometry.dg_secsize == 0 || geometry.dg_secsize > 8192 || sectors * geometry.dg_secsize > maxFloppyArchiveBytes)
    return EFBIG;
  std::vector<unsigned char> sector(geometry.dg_secsize);
  for (std::uint64_t number = 0; number < sectors; ++number) {
    if (dsk.lread(closer.drive, &geometry, sector.data(), static_cast<dsk_lsect_t>(number)) != DSK_ERR_OK)
      std::fill(sector.begin(), sector.end(), 0);
    if (!copy.append(sector.data(), sector.size())) return errno != 0 ? errno : EIO;
  }
  return 0;
}

// libdsk trusts the archives it reads, and a damaged one can crash it; so it
// reads them in a worker process of its own, which writes the sectors into
// the unpacked image's file. An archive that ends the worker any other way
// than with the whole disk written is one that cannot be read. What libdsk
// says of a damaged archive on standard error would land on the screen, so
// the worker's standard error goes nowhere.
std::optional<ImageBytes> unpackFloppyArchive(const std::string& openPath, const std::string& hostPath,
                                              const char* driver) {
  BoundedCopy copy(maxFloppyArchiveBytes);
  if (!copy.ok()) return std::nullopt;
  int failure = EINVAL;
  try {
    const WorkerProcess worker = startWorker([&](int) {
      if (const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) dup2(nowhere, STDERR_FILENO);
      return writeFloppySectors(openPath, driver, copy);
    });
    close(worker.reports);
    failure = waitForWorker(worker.pid);
  } catch (const std::runtime_error&) {
    failure = EAGAIN;  // no process could be made
  }
  if (failure != 0) {
    errno = failure == EFBIG ? EFBIG : EINVAL;
    return std::nullopt;
  }
  return copy.finish(hostPath);
}

struct ArchiveCloser {
  archive* handle = archiveLibrary().read_new();
  ~ArchiveCloser() {
    if (handle) archiveLibrary().read_free(handle);
  }
};

bool copyEntryData(archive* handle, BoundedCopy& copy) {
  std::array<char, 64 * 1024> block;
  for (;;) {
    const la_ssize_t got = archiveLibrary().read_data(handle, block.data(), block.size());
    if (got == 0) return true;
    if (got < 0 || !copy.append(block.data(), static_cast<std::size_t>(got))) return false;
  }
}

// The one file of a gzip or xz stream, or of a ZIP that holds exactly one
// file (folders aside); anything else is no packed image.
std::optional<ImageBytes> unpackPacked(const std::string& hostPath) {
  ArchiveCloser reader;
  if (!reader.handle) return std::nullopt;
  archiveLibrary().read_support_filter_gzip(reader.handle);
  archiveLibrary().read_support_filter_xz(reader.handle);
  archiveLibrary().read_support_format_zip(reader.handle);
  archiveLibrary().read_support_format_raw(reader.handle);
  BoundedCopy copy(maxPackedImageBytes);
  if (!copy.ok() || archiveLibrary().read_open_filename(reader.handle, hostPath.c_str(), 64 * 1024) != ARCHIVE_OK) {
    errno = EINVAL;
    return std::nullopt;
  }
  int files = 0;
  archive_entry* entry = nullptr;
  for (int status; (status = archiveLibrary().read_next_header(reader.handle, &entry)) != ARCHIVE_EOF;) {
    if (status < ARCHIVE_WARN) return std::nullopt;
    if (archiveLibrary().entry_filetype(entry) == AE_IFDIR) continue;
    if (++files > 1 || !copyEntryData(reader.handle, copy)) {
      errno = EINVAL;
      return std::nullopt;
    }
  }
  if (files != 1) return std::nullopt;
  return copy.finish(hostPath);
}

std::string descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

ImageContainer containerOf(const std::string& hostPath, std::string_view firstBytes) {
  if (floppyDriverOf(hostPath, firstBytes)) return ImageContainer::floppyArchive;
  for (const auto signature : packedSignatures)
    if (firstBytes.starts_with(signature)) return ImageContainer::packed;
  return ImageContainer::none;
}

std::optional<ImageBytes> openImageContents(const std::string& hostPath) {
  std::optional<ImageBytes> file = ImageBytes::open(hostPath);
  if (!file) return std::nullopt;
  const std::string head = file->read(0, 32);
  switch (containerOf(hostPath, head)) {
    case ImageContainer::none: return file;
    case ImageContainer::floppyArchive: return unpackFloppyArchive(hostPath, hostPath, floppyDriverOf(hostPath, head));
    case ImageContainer::packed: break;
  }
  std::optional<ImageBytes> unpacked = unpackPacked(hostPath);
  if (!unpacked) return std::nullopt;
  // A packed floppy archive: libdsk opens the unpacked copy by its
  // descriptor's name, which lives as long as the copy is open.
  if (const char* driver = floppyDriverOf({}, unpacked->read(0, 32)))
    return unpackFloppyArchive(descriptorPath(unpacked->descriptor()), hostPath, driver);
  return unpacked;
}

}  // namespace catlabel
