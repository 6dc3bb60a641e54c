#pragma once
// One disk recorded into an SQLite catalogue, in one transaction, so that
// a kill at any moment leaves the old record or the new one whole. The
// rows are written by a thread of its own while the walk waits for the
// disk; the walk hands it batches of entries.
//
// When the disk is known as the walk starts and no other run is writing,
// the writer takes the catalogue's write lock and writes the new record in
// place as the walk goes (its earlier record dropped first), and the commit
// has little left to do. Held for long, that lock would keep other runs
// waiting: after a second, or once a disk is large, the writer lets it go
// and stages as other runs do. Staged, the entries go to temporary tables
// of the connection, which lock nothing, and the commit copies them into
// the catalogue in one short transaction.
//
// Nothing here throws into the walk: a failure waits for the commit.
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "store/catalogue_store.h"
#include "store/entry_batch_queue.h"
#include "store/sqlite_database.h"

namespace catlabel {

class SqliteRecording : public DiskRecording {
 public:
  explicit SqliteRecording(SqliteDatabase& database);
  ~SqliteRecording() override;

  void walkStarted() override;
  void entry(const RecordedEntry& entry) override;
  bool walked() const override { return walked_; }
  int commit(const DiskFacts& facts) override;
  void expectDisk(std::function<VolumeIdentity()> identity) override { expectedDisk_ = std::move(identity); }

 private:
  // The walk's side.
  void startWriter();
  void handOver();
  void stopWriter(bool discard);

  // The writer's side, and the commit's once the writer has stopped.
  void stageBatches();
  void restartStaging(const std::string& expectedDisk);
  bool writeInPlace(const std::string& diskKey);
  void stageApart();
  void stopWritingInPlace();
  bool heldTooLong() const;
  void abandonTransaction();
  void stageEntries(const std::vector<RecordedEntry>& entries);
  void stageEntry(const RecordedEntry& entry);
  void stageFolder();
  int commitInPlace(const DiskFacts& facts);
  int commitStaged(const DiskFacts& facts);
  int diskRowFor(const std::string& key, const DiskFacts& facts);
  void dropEntriesOf(int disk);
  void copyStagedEntries(int disk);

  SqliteDatabase& database_;
  SqliteStatement addFolder_, addEntry_;                           // into the staging tables
  SqliteStatement putFolder_, putFolderNames_, putEntry_;          // into the catalogue, in place
  bool walked_ = false;
  std::function<VolumeIdentity()> expectedDisk_;
  EntryBatch batch_;  // being filled by the walk
  std::unique_ptr<EntryBatchQueue> queue_;
  std::thread writer_;

  // From here on, the writer thread's while it runs.
  bool staging_ = false;  // a transaction on the staging tables is open
  bool inPlace_ = false;  // the write lock is held and the record is written in place
  std::string inPlaceKey_;  // the disk it is written for
  int inPlaceDisk_ = 0;
  std::int64_t folderBase_ = 0, entryBase_ = 0;  // in place: the highest ids in use before
  std::chrono::steady_clock::time_point inPlaceSince_;
  std::vector<EntryBatch> kept_;  // in place: the walk's batches, to stage them apart after all
  std::size_t keptEntries_ = 0;
  std::string folder_;      // the folder being staged, as the walk names it
  std::int64_t folderId_ = 0;  // its id less folderBase_; 0 before the first
  std::string folderNames_;    // its entries' names, for the trigram index
  std::int64_t firstEntry_ = 0, lastEntry_ = 0;  // its entries; 0: none yet
  std::optional<std::int64_t> archiveId_;  // the last disk file, which members belong to
  std::exception_ptr failure_;             // of the walk's part, for the commit to throw
};

}  // namespace catlabel
