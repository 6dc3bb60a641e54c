#include "platform/host/host_read_ahead.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "platform/volume/drive_path.h"

namespace catlabel {

namespace {

constexpr int directoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

// The bounds of the work ahead: readings held or being made, the entries
// they hold (a folder larger than this is still read, alone) and the folders
// kept open for their sub-directories.
constexpr std::size_t maxReadings = 64;
constexpr std::size_t maxHeldEntries = 16384;
constexpr std::size_t maxOpenDirectories = 256;
constexpr unsigned maxWorkers = 4;

}  // namespace

std::optional<DirectoryIdentity> identityOf(int fd) {
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return std::nullopt;
  return DirectoryIdentity{st.st_dev, st.st_ino};
}

std::vector<const HostEntry*> subdirsInWalkOrder(const HostListing& listing, dev_t rootDevice) {
  std::vector<std::pair<std::string, const HostEntry*>> named;
  for (const HostEntry& entry : listing.entries)
    if (entry.plainSubdirOn(rootDevice)) named.emplace_back(nameField(entry.shortName), &entry);
  std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const HostEntry*> ordered;
  ordered.reserve(named.size());
  for (const auto& [field, entry] : named) ordered.push_back(entry);
  return ordered;
}

unsigned defaultReadAheadWorkers() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
  const int processors = CPU_COUNT(&allowed);
  if (processors <= 1) return 0;
  return std::min(maxWorkers, static_cast<unsigned>(processors));
}

// A folder the workers keep open to read its sub-directories from; closed
// when the last of them has been started.
struct HostReadAhead::OpenDirectory {
  OpenDirectory(int descriptor, std::atomic<std::size_t>& openCount) : fd(descriptor), count(openCount) { ++count; }
  ~OpenDirectory() {
    close(fd);
    --count;
  }
  OpenDirectory(const OpenDirectory&) = delete;
  OpenDirectory& operator=(const OpenDirectory&) = delete;
  int fd;
  std::atomic<std::size_t>& count;
};

HostReadAhead::HostReadAhead(unsigned workers, dev_t rootDevice) : rootDevice_(rootDevice), workerCount_(workers) {}

HostReadAhead::~HostReadAhead() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workAvailable_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  queued_.clear();
  readings_.clear();
}

HostReadAhead::Taken HostReadAhead::take(const WalkOrderKey& key, const DirectoryIdentity& identity) {
  // Gone after the lock: freeing readings and closing folders is no work for
  // the workers to wait on.
  Dropped dropped;
  std::unique_lock lock(mutex_);
  dropBefore(key, dropped);
  Taken taken;
  auto found = readings_.find(key);
  if (found == readings_.end()) {
    if (auto task = queued_.find(key); task != queued_.end()) dropped.queued.insert(queued_.extract(task));
  } else {
    walkWaiting_ = true;
    readingDone_.wait(lock, [&] {
      found = readings_.find(key);
      return found == readings_.end() || found->second.done;
    });
    walkWaiting_ = false;
    if (found != readings_.end()) {
      Reading& reading = found->second;
      if (reading.listing && reading.identity == identity) taken = Taken{reading.listing, reading.subdirsQueued};
      if (reading.listing) heldEntries_ -= reading.listing->entries.size();
      dropped.readings.insert(readings_.extract(found));
    }
  }
  if (belowHalf()) {
    wakeWorker(lock);
  } else {
    lock.unlock();
  }
  return taken;
}

void HostReadAhead::queueSubdirs(const WalkOrderKey& key, int dirFd, const HostListing& listing) {
  if (workerCount_ == 0 || key.size() >= readAheadDepth) return;
  const std::vector<const HostEntry*> subdirs = subdirsInWalkOrder(listing, rootDevice_);
  if (subdirs.empty()) return;
  // Started with the first work, so that a walk of one folder starts none.
  while (workers_.size() < workerCount_) workers_.emplace_back([this] { work(); });
  const int copy = fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return;
  std::map<WalkOrderKey, Task> tasks = tasksOf(key, std::make_shared<OpenDirectory>(copy, openDirectories_), subdirs);
  std::unique_lock lock(mutex_);
  queueLocked(tasks);
  wakeWorker(lock);
}

// Made before the lock is taken, so that the lock is held for moving them
// alone.
std::map<WalkOrderKey, HostReadAhead::Task> HostReadAhead::tasksOf(const WalkOrderKey& key,
                                                                   const std::shared_ptr<OpenDirectory>& directory,
                                                                   const std::vector<const HostEntry*>& subdirs) {
  std::map<WalkOrderKey, Task> tasks;
  WalkOrderKey inner = key;
  inner.push_back(0);
  for (std::size_t position = 0; position < subdirs.size(); ++position) {
    inner.back() = static_cast<std::uint32_t>(position);
    tasks.emplace_hint(tasks.end(), inner, Task{directory, std::string(subdirs[position]->hostName)});
  }
  return tasks;
}

// The tasks left behind are the caller's to free once the lock is let go.
void HostReadAhead::queueLocked(std::map<WalkOrderKey, Task>& tasks) {
  for (auto it = tasks.begin(); it != tasks.end();) {
    // A folder read again after its reading gave way may have sub-directories
    // read or being read already.
    const auto next = std::next(it);
    if (!readings_.contains(it->first) && !queued_.contains(it->first)) queued_.insert(tasks.extract(it));
    it = next;
  }
}

// Readings and work that the walk has gone past will never be taken.
void HostReadAhead::dropBefore(const WalkOrderKey& key, Dropped& dropped) {
  for (auto it = queued_.begin(); it != queued_.end() && it->first < key;)
    dropped.queued.insert(dropped.queued.end(), queued_.extract(it++));
  for (auto it = readings_.begin(); it != readings_.end() && it->first < key;) {
    if (it->second.listing) heldEntries_ -= it->second.listing->entries.size();
    dropped.readings.insert(dropped.readings.end(), readings_.extract(it++));
  }
}

// Sleeping workers are woken only once the walk has taken half of what they
// read, so that each wakes for a run of folders, not for every one.
bool HostReadAhead::belowHalf() const {
  return readings_.size() <= maxReadings / 2 && heldEntries_ <= maxHeldEntries / 2;
}

bool HostReadAhead::mayStart() const {
  return !queued_.empty() && readings_.size() < maxReadings && heldEntries_ < maxHeldEntries;
}

// With the bounds reached, a finished reading further ahead than the next
// work gives way to it: the walk needs the nearer one first.
void HostReadAhead::makeRoom() {
  if (queued_.empty() || mayStart()) return;
  const WalkOrderKey& next = queued_.begin()->first;
  for (auto it = readings_.rbegin(); it != readings_.rend() && next < it->first; ++it) {
    if (!it->second.done) continue;
    if (it->second.listing) heldEntries_ -= it->second.listing->entries.size();
    queued_.emplace(it->first, std::move(it->second.task));  // read again when its turn comes
    readings_.erase(std::next(it).base());
    return;
  }
}

// One idle worker at a time: each one that starts work wakes the next while
// work is left, so a new folder does not wake them all to find one.
void HostReadAhead::wakeWorker(std::unique_lock<std::mutex>& lock) {
  const bool wake = idleWorkers_ > 0 && mayStart();
  lock.unlock();
  if (wake) workAvailable_.notify_one();
}

void HostReadAhead::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    makeRoom();
    if (stopping_) return;
    if (!mayStart()) {
      ++idleWorkers_;
      workAvailable_.wait(lock);
      --idleWorkers_;
      continue;
    }
    {
      auto node = queued_.extract(queued_.begin());
      Reading started;
      started.task = node.mapped();
      readings_.emplace(node.key(), std::move(started));
      wakeWorker(lock);  // more work than this worker takes: one more
      readFolder(lock, node.key(), node.mapped());
    }  // the task freed outside the lock too
    lock.lock();
  }
}

// Called and returns with the lock let go; takes it to hand the reading over.
// What is freed after (a reading the walk went past, the tasks not queued,
// the folder when nothing was queued from it) is freed outside it.
void HostReadAhead::readFolder(std::unique_lock<std::mutex>& lock, const WalkOrderKey& key, const Task& task) {
  Reading reading;
  std::shared_ptr<OpenDirectory> opened;
  std::vector<const HostEntry*> subdirs;
  const int fd = openat(task.parent->fd, task.hostName.c_str(), directoryFlags);
  if (fd >= 0) {
    reading.identity = identityOf(fd);
    reading.listing = readHostDirectoryAt(fd, HostDetail::datesAndSizes);
    if (reading.listing) subdirs = subdirsInWalkOrder(*reading.listing, rootDevice_);
    if (!subdirs.empty() && key.size() + 1 < readAheadDepth && openDirectories_ < maxOpenDirectories)
      opened = std::make_shared<OpenDirectory>(fd, openDirectories_);
    else
      close(fd);
  }
  std::map<WalkOrderKey, Task> tasks;
  if (opened) tasks = tasksOf(key, opened, subdirs);
  lock.lock();
  finish(key, reading, tasks);
  lock.unlock();
}

void HostReadAhead::finish(const WalkOrderKey& key, Reading& reading, std::map<WalkOrderKey, Task>& tasks) {
  const auto found = readings_.find(key);
  if (found == readings_.end()) return;  // the walk went past it meanwhile
  if (reading.listing) {
    heldEntries_ += reading.listing->entries.size();
    if (!tasks.empty()) {
      queueLocked(tasks);
      reading.subdirsQueued = true;
    }
  }
  reading.done = true;
  reading.task = std::move(found->second.task);
  found->second = std::move(reading);
  if (walkWaiting_) readingDone_.notify_one();
}

}  // namespace catlabel
