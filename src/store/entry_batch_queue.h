#pragma once
// The walk's entries on their way to the thread that writes them: batches
// in a bounded queue, so that a walk far ahead of its writer waits for it
// rather than holding a whole disk in memory. A batch without entries
// that says so starts the walk again.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace catlabel {

// One folder's entries as the walk gave them, packed (packed_entries.h)
// with their names as they came: 8.3 names in code page 437, own names
// unchecked. A folder whose entries went on from the batch before is
// continued.
struct WalkedFolder {
  std::string path;
  bool continued = false;
  std::string packed;
};

struct EntryBatch {
  bool walkStarted = false;  // what was given before is dropped, then these entries follow
  std::string expectedDisk;  // with walkStarted: the key of the disk the walk is of, if known
  std::vector<WalkedFolder> folders;
  std::size_t entries = 0;
};

class EntryBatchQueue {
 public:
  explicit EntryBatchQueue(std::size_t capacity) : capacity_(capacity) {}

  // Waits while the queue is full; a closed queue takes nothing more.
  void push(EntryBatch batch) {
    std::unique_lock lock(mutex_);
    roomLeft_.wait(lock, [&] { return closed_ || batches_.size() < capacity_; });
    if (closed_) return;
    batches_.push_back(std::move(batch));
    filled_.notify_one();
  }

  enum class Popped { batch, idle, closed };

  // The next batch; idle when none came within the wait; closed once the
  // queue is closed and empty.
  Popped pop(EntryBatch& batch, std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    if (!filled_.wait_for(lock, wait, [&] { return closed_ || !batches_.empty(); })) return Popped::idle;
    if (batches_.empty()) return Popped::closed;
    batch = std::move(batches_.front());
    batches_.pop_front();
    roomLeft_.notify_one();
    return Popped::batch;
  }

  // What is queued is still handed out; with discard, it is dropped.
  void close(bool discard) {
    std::lock_guard lock(mutex_);
    closed_ = true;
    if (discard) batches_.clear();
    filled_.notify_all();
    roomLeft_.notify_all();
  }

 private:
  std::size_t capacity_;
  std::mutex mutex_;
  std::condition_variable filled_, roomLeft_;
  std::deque<EntryBatch> batches_;
  bool closed_ = false;
};

}  // namespace catlabel
