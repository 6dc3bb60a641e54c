#include "platform/host/host_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>

#include "platform/volume/short_names.h"

namespace catlabel {

namespace {

constexpr std::size_t direntBufferSize = 32 * 1024;

// Local times by the minute: the files of a directory mostly share a few
// minutes, and no time zone changes its offset within one.
class LocalMinutes {
 public:
  void set(FileInfo& info, time_t modified) {
    const time_t minute = modified - ((modified % 60) + 60) % 60;
    if (minute != minute_) {
      minute_ = minute;
      localtime_r(&minute_, &local_);
    }
    setDateTime(info, local_.tm_year + 1900, local_.tm_mon + 1, local_.tm_mday, local_.tm_hour, local_.tm_min,
                static_cast<int>(modified - minute));
  }

 private:
  time_t minute_ = 1;  // never a whole minute
  tm local_{};
};

// An entry named by the directory, looked at once relative to it: regular
// files and directories as they are, a link by what it leads to. A link of
// unknown type read as one looks at its target a second time. For kinds
// alone, a regular file or a directory needs no look.
HostEntry entryAt(int dirFd, std::string name, unsigned char type, HostDetail detail, LocalMinutes& minutes) {
  HostEntry entry;
  entry.hostName = std::move(name);
  if ((type == DT_REG || type == DT_DIR) && detail == HostDetail::kinds) {
    entry.kind = type == DT_REG ? EntryKind::file : EntryKind::directory;
    entry.deviceKnown = type == DT_REG;
    return entry;
  }
  if (type != DT_REG && type != DT_DIR && type != DT_LNK && type != DT_UNKNOWN) return entry;
  struct stat st;
  const char* path = entry.hostName.c_str();
  if (fstatat(dirFd, path, &st, type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return entry;
  bool throughLink = type == DT_LNK;
  if (S_ISLNK(st.st_mode)) {
    if (fstatat(dirFd, path, &st, 0) != 0) return entry;  // dangling or looping link
    throughLink = true;
  }
  if (S_ISREG(st.st_mode)) {
    entry.kind = EntryKind::file;
    entry.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    minutes.set(entry.info, st.st_mtim.tv_sec);
    entry.info.size = clampedSize(st.st_size);
  } else if (S_ISDIR(st.st_mode)) {
    entry.kind = throughLink ? EntryKind::linkToDirectory : EntryKind::directory;
    entry.device = st.st_dev;
  }
  return entry;
}

// The file systems of the directories read for their kinds alone; one gone
// since, or no longer a directory, is no longer one.
void fillDevices(const std::string& hostDir, HostListing& listing) {
  const int fd = open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  for (HostEntry& entry : listing.entries) {
    if (entry.deviceKnown) continue;
    struct stat st;
    if (fd >= 0 && fstatat(fd, entry.hostName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
      entry.device = st.st_dev;
    else
      entry.kind = EntryKind::other;
    entry.deviceKnown = true;
  }
  if (fd >= 0) close(fd);
}

// Recent enough that a later change could carry the same time stamp.
bool isRecent(long long mtime) {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return nanoseconds(now) - mtime < 2000000000LL;
}

}  // namespace

const HostEntry* HostListing::find(std::string_view shortName) const {
  if (byShortName.empty()) {
    for (const HostEntry& entry : entries)
      if (entry.shortName == shortName) return &entry;
    return nullptr;
  }
  auto it = byShortName.find(std::string(shortName));
  return it == byShortName.end() ? nullptr : &entries[it->second];
}

void setHostDateTime(FileInfo& info, time_t modified) {
  tm local{};
  localtime_r(&modified, &local);
  setDateTime(info, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::uint32_t clampedSize(long long size) {
  if (size < 0) return 0;
  return static_cast<unsigned long long>(size) > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(size);
}

bool readHostNames(int dirFd, std::vector<HostName>& names) {
  // Not zeroed: the kernel fills what it returns, and clearing 32 KiB for
  // every directory of a walk is time spent for nothing.
  const std::unique_ptr<char[]> buffer(new char[direntBufferSize]);
  for (;;) {
    const ssize_t length = getdents64(dirFd, buffer.get(), direntBufferSize);
    if (length < 0 && errno == EINTR) continue;
    if (length < 0) return false;
    if (length == 0) return true;
    for (ssize_t offset = 0; offset < length;) {
      const auto* d = reinterpret_cast<const dirent64*>(buffer.get() + offset);
      offset += d->d_reclen;
      if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
      names.push_back(HostName{d->d_name, d->d_type});
    }
  }
}

std::shared_ptr<HostListing> listingOfNames(int dirFd, std::vector<HostName> names, HostDetail detail) {
  auto listing = std::make_shared<HostListing>();
  listing->entries.reserve(names.size());
  LocalMinutes minutes;
  for (HostName& name : names)
    listing->entries.push_back(entryAt(dirFd, std::move(name.name), name.type, detail, minutes));
  std::vector<std::string_view> hostNames;
  hostNames.reserve(listing->entries.size());
  for (const HostEntry& entry : listing->entries) hostNames.emplace_back(entry.hostName);
  std::vector<std::string> shortNames = shortNamesFor(hostNames);
  for (std::size_t i = 0; i < shortNames.size(); ++i) listing->entries[i].shortName = std::move(shortNames[i]);
  return listing;
}

std::shared_ptr<HostListing> readHostDirectoryAt(int dirFd, HostDetail detail) {
  std::vector<HostName> names;
  if (!readHostNames(dirFd, names)) return nullptr;
  return listingOfNames(dirFd, std::move(names), detail);
}

namespace {

// A host directory read afresh, kinds only, for the cache. nullptr with errno
// on failure.
std::shared_ptr<HostListing> readHostDirectory(const std::string& hostDir) {
  const int fd = open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  std::shared_ptr<HostListing> listing = readHostDirectoryAt(fd, HostDetail::kinds);
  const int saved = errno;
  close(fd);
  errno = saved;
  if (!listing) return nullptr;
  // Looked up by name again and again, so indexed.
  listing->byShortName.reserve(listing->entries.size());
  for (std::size_t i = 0; i < listing->entries.size(); ++i) listing->byShortName.emplace(listing->entries[i].shortName, i);
  return listing;
}

}  // namespace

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
  const HostFileStamp stamp = stampOf(st);
  auto it = slots_.find(hostDir);
  if (it != slots_.end() && it->second.stamp == stamp && !(needCertainty && it->second.recent)) {
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return it->second.listing;
  }
  // Judged before reading, so a change during the read counts as recent too.
  bool recent = isRecent(stamp.mtime) || isRecent(stamp.ctime);
  std::shared_ptr<HostListing> fresh = readHostDirectory(hostDir);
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

std::shared_ptr<const HostListing> DirectoryCache::listingWithDevices(const std::string& hostDir, bool needCertainty) {
  std::shared_ptr<const HostListing> read = listing(hostDir, needCertainty);
  if (!read) return nullptr;
  fillDevices(hostDir, *slots_.at(hostDir).listing);
  return read;
}

void DirectoryCache::remember(const std::string& hostDir, const HostFileStamp& stamp, const std::string& shortName,
                              const std::string& hostName) {
  auto it = known_.find(hostDir);
  if (it == known_.end() || it->second.stamp != stamp) {
    if (known_.size() >= capacity) known_.clear();
    it = known_.insert_or_assign(hostDir, KnownNames{stamp, {}}).first;
  }
  it->second.hostNames.insert_or_assign(shortName, hostName);
}

std::optional<std::string> DirectoryCache::rememberedHostName(const std::string& hostDir,
                                                              const std::string& shortName) {
  auto it = known_.find(hostDir);
  if (it == known_.end()) return std::nullopt;
  struct stat st;
  if (stat(hostDir.c_str(), &st) != 0 || stampOf(st) != it->second.stamp) {
    known_.erase(it);
    return std::nullopt;
  }
  auto name = it->second.hostNames.find(shortName);
  if (name == it->second.hostNames.end()) return std::nullopt;
  return name->second;
}

void DirectoryCache::store(const std::string& hostDir, Slot slot) {
  forget(hostDir);
  ages_.push_front(hostDir);
  slot.age = ages_.begin();
  slots_.emplace(hostDir, std::move(slot));
  while (slots_.size() > capacity) {
    slots_.erase(ages_.back());
    ages_.pop_back();
  }
}

void DirectoryCache::forget(const std::string& hostDir) {
  known_.erase(hostDir);
  auto it = slots_.find(hostDir);
  if (it == slots_.end()) return;
  ages_.erase(it->second.age);
  slots_.erase(it);
}

}  // namespace catlabel
