// The walk through a host directory drive: each directory opened once,
// relative to the one above it, and read once, so that no path is resolved
// from the root and a tree of any depth is reached.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/host/host_read_ahead.h"
#include "platform/host/host_volume.h"
#include "platform/io/host_errors.h"
#include "platform/io/io_error.h"

namespace catlabel {

namespace {

// The open directories of the path; beyond this many, the ones nearest the
// start are closed and opened again when the walk comes back to them, so
// that any depth keeps within the limit of open files.
constexpr std::size_t maxOpenLevels = 64;

constexpr int directoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

class HostWalk : public VolumeWalk {
 public:
  HostWalk(const std::string& startHost, dev_t rootDevice, unsigned readAheadWorkers);
  ~HostWalk() override;
  HostWalk(const HostWalk&) = delete;
  HostWalk& operator=(const HostWalk&) = delete;

  std::optional<std::vector<WalkEntry>> read(bool withLongNames) override;
  bool enter(const std::string& shortName) override;
  void leave() override;
  std::unique_ptr<FileReader> openRead(const std::string& shortName, const std::string& shownName) override;

 private:
  struct Subdir {
    std::string hostName;
    std::uint32_t position = 0;  // in walk order
  };
  struct Level {
    std::string hostName;  // in the directory above; the host path for the start
    int fd = -1;           // -1 while closed
    int openError = 0;     // the directory could not be opened: it reads as unreadable
    std::optional<DirectoryIdentity> identity;
    std::optional<WalkOrderKey> key;  // none too deep for the read-ahead
    bool read = false;
    std::unordered_map<std::string, Subdir> subdirs;  // by short name, of its reading
  };

  // The level's descriptor, opened again from the nearest open level above
  // when it was closed; -1 when that fails.
  int descriptor(std::size_t level);
  void closeFarLevel(std::size_t opened);
  void push(Level level);
  std::shared_ptr<const HostListing> readLevel(Level& level, int fd, bool& subdirsQueued);

  std::vector<Level> levels_;
  // The directories on the path: one that a bind mount or a link leads back
  // to is not entered again, or the walk would list it twice or for ever.
  std::set<DirectoryIdentity> onPath_;
  dev_t rootDevice_;
  std::shared_ptr<const HostListing> lastRead_;  // the files openRead finds
  std::unique_ptr<HostReadAhead> readAhead_;     // none on one processor
};

HostWalk::HostWalk(const std::string& startHost, dev_t rootDevice, unsigned readAheadWorkers)
    : rootDevice_(rootDevice) {
  if (readAheadWorkers > 0) readAhead_ = std::make_unique<HostReadAhead>(readAheadWorkers, rootDevice);
  Level start;
  start.key = WalkOrderKey{};
  start.hostName = startHost;
  start.fd = open(startHost.c_str(), directoryFlags & ~O_NOFOLLOW);
  if (start.fd < 0) start.openError = errno;
  start.identity = identityOf(start.fd);
  push(std::move(start));
}

void HostWalk::push(Level level) {
  if (level.identity) onPath_.insert(*level.identity);
  levels_.push_back(std::move(level));
}

HostWalk::~HostWalk() {
  for (const Level& level : levels_)
    if (level.fd >= 0) close(level.fd);
}

int HostWalk::descriptor(std::size_t level) {
  std::size_t open = level;
  while (open > 0 && levels_[open].fd < 0) --open;
  if (levels_[open].fd < 0) levels_[open].fd = ::open(levels_[0].hostName.c_str(), directoryFlags & ~O_NOFOLLOW);
  if (levels_[open].fd < 0) return -1;
  for (std::size_t next = open + 1; next <= level; ++next) {
    levels_[next].fd = openat(levels_[next - 1].fd, levels_[next].hostName.c_str(), directoryFlags);
    if (levels_[next].fd < 0) return -1;
    closeFarLevel(next);
  }
  return levels_[level].fd;
}

void HostWalk::closeFarLevel(std::size_t opened) {
  if (opened < maxOpenLevels) return;
  Level& far = levels_[opened - maxOpenLevels];
  if (opened - maxOpenLevels == 0 || far.fd < 0) return;  // the start stays open
  close(far.fd);
  far.fd = -1;
}

std::optional<std::vector<WalkEntry>> HostWalk::read(bool withLongNames) {
  const std::size_t index = levels_.size() - 1;
  if (levels_[index].openError != 0) return std::nullopt;
  const int fd = descriptor(index);
  Level& level = levels_[index];
  if (fd < 0) return std::nullopt;
  bool subdirsQueued = false;
  std::shared_ptr<const HostListing> listing = readLevel(level, fd, subdirsQueued);
  if (!listing) return std::nullopt;
  level.subdirs.clear();
  const std::vector<const HostEntry*> ordered = subdirsInWalkOrder(*listing, rootDevice_);
  for (std::size_t position = 0; position < ordered.size(); ++position)
    level.subdirs.emplace(ordered[position]->shortName,
                          Subdir{ordered[position]->hostName, static_cast<std::uint32_t>(position)});
  if (readAhead_ && level.key && !subdirsQueued) readAhead_->queueSubdirs(*level.key, fd, *listing);
  std::vector<WalkEntry> entries;
  entries.reserve(listing->entries.size());
  for (const HostEntry& entry : listing->entries) {
    const std::uint8_t attributes = static_cast<std::uint8_t>((entry.hidden() ? dosAttribute::hidden : 0) |
                                                              (entry.readOnly ? dosAttribute::readOnly : 0));
    entries.push_back(WalkEntry{entry.shortName, entry.kind == EntryKind::file, entry.plainSubdirOn(rootDevice_),
                                entry.info, withLongNames ? entry.hostName : std::string{}, attributes});
  }
  lastRead_ = std::move(listing);
  return entries;
}

// The first reading of a directory is the read-ahead's when a worker made
// one of the very directory the walk opened; any other is made here.
std::shared_ptr<const HostListing> HostWalk::readLevel(Level& level, int fd, bool& subdirsQueued) {
  const bool first = !level.read;
  level.read = true;
  if (first && readAhead_ && level.key && level.identity) {
    HostReadAhead::Taken taken = readAhead_->take(*level.key, *level.identity);
    subdirsQueued = taken.subdirsQueued;
    if (taken.listing) return taken.listing;
  }
  if (!first && lseek(fd, 0, SEEK_SET) != 0) return nullptr;
  return readHostDirectoryAt(fd, HostDetail::datesAndSizes);
}

// A directory gone, or replaced by a link or a file since it was read, is
// left out, and so is one already on the walk's path. One that cannot be opened for any other reason (no permission,
// an I/O error, no descriptor left) is entered and reads as unreadable, so
// that the listing says so and goes on with the rest of the disk.
bool HostWalk::enter(const std::string& shortName) {
  const auto found = levels_.back().subdirs.find(shortName);
  if (found == levels_.back().subdirs.end()) return false;
  Level level;
  level.hostName = found->second.hostName;
  const std::optional<WalkOrderKey>& outer = levels_.back().key;
  if (outer && outer->size() < readAheadDepth) {
    level.key = *outer;
    level.key->push_back(found->second.position);
  }
  const int parent = descriptor(levels_.size() - 1);
  if (parent < 0) return false;
  level.fd = openat(parent, level.hostName.c_str(), directoryFlags);
  if (level.fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) return false;
    level.openError = errno;
  }
  level.identity = identityOf(level.fd);
  if (level.identity && onPath_.contains(*level.identity)) {
    close(level.fd);
    return false;
  }
  push(std::move(level));
  closeFarLevel(levels_.size() - 1);
  lastRead_.reset();
  return true;
}

void HostWalk::leave() {
  if (levels_.size() <= 1) return;
  if (levels_.back().fd >= 0) close(levels_.back().fd);
  if (levels_.back().identity) onPath_.erase(*levels_.back().identity);
  levels_.pop_back();
  lastRead_.reset();
}

std::unique_ptr<FileReader> HostWalk::openRead(const std::string& shortName, const std::string& shownName) {
  const HostEntry* entry = lastRead_ ? lastRead_->find(shortName) : nullptr;
  if (!entry || entry->kind != EntryKind::file) throw IoError(errorCode::fileNotFound, shownName);
  const int fd = descriptor(levels_.size() - 1);
  if (fd < 0) throwHostError(errno, shownName, true);
  return openHostReader(fd, entry->hostName, shownName, errorCode::fileNotFound);
}

}  // namespace

std::unique_ptr<VolumeWalk> HostVolume::walk(const DirectoryComponents& start) {
  return std::make_unique<HostWalk>(resolveDirectory(start), rootDevice_, shared_.readAheadWorkers);
}

}  // namespace catlabel
