#pragma once
// Worker threads that read the directories a host walk will enter next
// (open, names, a look at each entry, short names) while the walk prints the
// one it stands in. They only make readings; the walk takes each one in its
// own order, checks that it is of the directory it entered, and reads for
// itself whatever is missing, so the output never depends on the workers.
#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/host/host_directory.h"

namespace catlabel {

// A directory as the file system knows it, whatever name led to it.
using DirectoryIdentity = std::pair<dev_t, ino_t>;
std::optional<DirectoryIdentity> identityOf(int fd);

// The place of a directory in the walk: the positions of the sub-directories
// taken from the start down, so that walk order is the order of the keys.
using WalkOrderKey = std::vector<std::uint32_t>;
// Below this many levels under the start, a walk reads for itself.
inline constexpr std::size_t readAheadDepth = 256;

// The plain sub-directories of a reading in the order the walk visits them
// (by their name fields).
std::vector<const HostEntry*> subdirsInWalkOrder(const HostListing& listing, dev_t rootDevice);

// Workers for this machine: one fewer than the processors this process may
// run on, at most a few; none on one processor.
unsigned defaultReadAheadWorkers();

class HostReadAhead {
 public:
  HostReadAhead(unsigned workers, dev_t rootDevice);
  ~HostReadAhead();
  HostReadAhead(const HostReadAhead&) = delete;
  HostReadAhead& operator=(const HostReadAhead&) = delete;

  // A reading taken by the walk, and whether the workers have already been
  // given the sub-directories of that reading.
  struct Taken {
    std::shared_ptr<const HostListing> listing;
    bool subdirsQueued = false;
  };
  // The reading of the directory at the key, when a worker made one of the
  // same directory (it waits for one that is being made). Readings and work
  // before the key in walk order are dropped: the walk has passed them.
  Taken take(const WalkOrderKey& key, const DirectoryIdentity& identity);
  // The walk read the directory at the key itself, open at dirFd (which
  // stays the caller's): the workers read its sub-directories next.
  void queueSubdirs(const WalkOrderKey& key, int dirFd, const HostListing& listing);

 private:
  struct OpenDirectory;
  struct Task {
    std::shared_ptr<OpenDirectory> parent;
    std::string hostName;
  };
  struct Reading {
    Task task;  // to read it again if it gives way to nearer work
    bool done = false;
    std::optional<DirectoryIdentity> identity;
    std::shared_ptr<const HostListing> listing;
    bool subdirsQueued = false;
  };

  // What the walk dropped, freed once the lock is let go.
  struct Dropped {
    std::map<WalkOrderKey, Task> queued;
    std::map<WalkOrderKey, Reading> readings;
  };

  void work();
  void readFolder(std::unique_lock<std::mutex>& lock, const WalkOrderKey& key, const Task& task);
  void wakeWorker(std::unique_lock<std::mutex>& lock);  // unlocks
  bool mayStart() const;
  bool belowHalf() const;
  void makeRoom();
  void finish(const WalkOrderKey& key, Reading& reading, std::map<WalkOrderKey, Task>& tasks);
  static std::map<WalkOrderKey, Task> tasksOf(const WalkOrderKey& key, const std::shared_ptr<OpenDirectory>& directory,
                                              const std::vector<const HostEntry*>& subdirs);
  void queueLocked(std::map<WalkOrderKey, Task>& tasks);
  void dropBefore(const WalkOrderKey& key, Dropped& dropped);

  dev_t rootDevice_;
  unsigned workerCount_;
  std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::condition_variable readingDone_;
  bool stopping_ = false;
  bool walkWaiting_ = false;
  unsigned idleWorkers_ = 0;
  std::map<WalkOrderKey, Task> queued_;
  std::map<WalkOrderKey, Reading> readings_;  // being made or made, not yet taken
  std::size_t heldEntries_ = 0;
  std::atomic<std::size_t> openDirectories_{0};
  std::vector<std::thread> workers_;
};

}  // namespace catlabel
