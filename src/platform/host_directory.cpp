/*
 * Reads host directories into listings that pair each host name with a short name, and caches
 * those listings by path. DirectoryCache::listing compares a fresh stat of the directory with the
 * stamp of the cached slot and reads again when they differ. The slots and the list of ages mirror
 * each other, most recently used first, so store and forget must change both together.
 */
#include "platform/host_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/short_names.h"

namespace catlabel {

namespace {

long long nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

EntryKind kindOf(int dirFd, const char* name, unsigned char type, dev_t& device) {
  struct stat st;
  // A regular file needs no stat. A directory does, for its device, and so does an entry whose
  // type the file system does not report.
  if (type == DT_REG) return EntryKind::file;
  if (type == DT_DIR || type == DT_UNKNOWN) {
    if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::other;
    if (S_ISREG(st.st_mode)) return EntryKind::file;
    if (S_ISDIR(st.st_mode)) {
      device = st.st_dev;
      return EntryKind::directory;
    }
    if (!S_ISLNK(st.st_mode)) return EntryKind::other;
  } else if (type != DT_LNK) {
    return EntryKind::other;
  }
  if (fstatat(dirFd, name, &st, 0) != 0) return EntryKind::other;  // dangling or looping link
  if (S_ISREG(st.st_mode)) return EntryKind::file;
  if (S_ISDIR(st.st_mode)) return EntryKind::linkToDirectory;
  return EntryKind::other;
}

// Recent enough that a later change could carry the same time stamp.
bool isRecent(long long mtime) {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  // With a stamp 1.5 seconds old, 1500000000 is below the limit and counts as recent; a stamp in
  // the future gives a negative difference and does too.
  return nanoseconds(now) - mtime < 2000000000LL;
}

}  // namespace

const HostEntry* HostListing::find(std::string_view shortName) const {
  auto it = byShortName.find(std::string(shortName));
  // The pointer leads into this listing and is valid only as long as it lives.
  return it == byShortName.end() ? nullptr : &entries[it->second];
}

std::string joinHostPath(const std::string& dir, const std::string& name) {
  return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Empty parts are dropped: "/a//b/" gives "a" and "b".
std::vector<std::string> splitHostPath(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/') {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

std::string realHostPath(const std::string& hostPath) {
  char* resolved = realpath(hostPath.c_str(), nullptr);
  if (!resolved) return {};
  std::string result(resolved);
  std::free(resolved);
  return result;
}

std::shared_ptr<const HostListing> readHostDirectory(const std::string& hostDir) {
  int fd = open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  // On success the stream owns fd, and closedir closes it; until then fd still serves kindOf.
  DIR* dir = fdopendir(fd);
  if (!dir) {
    int saved = errno;
    close(fd);
    errno = saved;
    return nullptr;
  }
  auto listing = std::make_shared<HostListing>();
  errno = 0;
  while (dirent* d = readdir(dir)) {
    std::string name = d->d_name;
    if (name == "." || name == "..") continue;
    HostEntry entry;
    entry.kind = kindOf(fd, d->d_name, d->d_type, entry.device);
    entry.hostName = std::move(name);
    listing->entries.push_back(std::move(entry));
    // readdir returns null both at the end and on an error, and only errno tells them apart, so
    // what kindOf left there is cleared before the next call.
    errno = 0;
  }
  int readError = errno;
  closedir(dir);
  if (readError != 0) {
    errno = readError;
    return nullptr;
  }
  // The names go in together and the results are matched back by index, so the entries must keep
  // their order until then.
  std::vector<std::string> names;
  names.reserve(listing->entries.size());
  for (const HostEntry& entry : listing->entries) names.push_back(entry.hostName);
  std::vector<std::string> shortNames = shortNamesFor(names);
  for (std::size_t i = 0; i < shortNames.size(); ++i) {
    listing->entries[i].shortName = std::move(shortNames[i]);
    listing->byShortName.emplace(listing->entries[i].shortName, i);
  }
  return listing;
}

std::shared_ptr<const HostListing> DirectoryCache::listing(const std::string& hostDir, bool needCertainty) {
  struct stat st;
  if (stat(hostDir.c_str(), &st) != 0) {
    forget(hostDir);
    return nullptr;
  }
  if (!S_ISDIR(st.st_mode)) {
    forget(hostDir);
    errno = ENOTDIR;
    return nullptr;
  }
  Stamp stamp{st.st_dev, st.st_ino, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
  auto it = slots_.find(hostDir);
  // A slot marked recent may hide a change made within the same time stamp, so a caller that needs
  // certainty has the directory read again.
  if (it != slots_.end() && it->second.stamp == stamp && !(needCertainty && it->second.recent)) {
    // splice moves the node without invalidating the iterator that the slot holds.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return it->second.listing;
  }
  // Judged before reading, so a change during the read counts as recent too.
  bool recent = isRecent(stamp.mtime) || isRecent(stamp.ctime);
  std::shared_ptr<const HostListing> fresh = readHostDirectory(hostDir);
  if (!fresh) {
    forget(hostDir);
    return nullptr;
  }
  Slot slot;
  slot.stamp = stamp;
  slot.recent = recent;
  slot.listing = fresh;
  store(hostDir, std::move(slot));
  return fresh;
}

void DirectoryCache::store(const std::string& hostDir, Slot slot) {
  // emplace would leave an existing slot as it is, and its old node would stay in ages_.
  forget(hostDir);
  ages_.push_front(hostDir);
  slot.age = ages_.begin();
  slots_.emplace(hostDir, std::move(slot));
  while (slots_.size() > capacity) {
    // The slot goes first, because its key is read from the node that pop_back destroys.
    slots_.erase(ages_.back());
    ages_.pop_back();
  }
}

void DirectoryCache::forget(const std::string& hostDir) {
  auto it = slots_.find(hostDir);
  if (it == slots_.end()) return;
  // The iterator is kept in the slot, so the node has to be erased before the slot.
  ages_.erase(it->second.age);
  slots_.erase(it);
}

}  // namespace catlabel
