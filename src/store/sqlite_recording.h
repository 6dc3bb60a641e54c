#pragma once
// One disk recorded into an SQLite catalogue, in one transaction, so that
// a kill at any moment leaves the old record or the new one whole. The
// rows are written by a thread of its own while the walk waits for the
// disk; the walk hands it batches of entries, packed as they come.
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
// The writer opens the catalogue too, so that the walk starts at once.
// Nothing here throws into the walk: a failure waits for the commit.
#include <sys/types.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "store/catalogue_store.h"
#include "store/entry_batch_queue.h"
#include "store/name_index_chunk.h"
#include "store/packed_entries.h"
#include "store/sqlite_database.h"
#include "store/sqlite_folders.h"

namespace catlabel {

class SqliteRecording : public DiskRecording {
 public:
  explicit SqliteRecording(std::string path);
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
  void openDatabase();
  SqliteDatabase& database() { return *database_; }
  void stageBatches();
  void restartStaging(const std::string& expectedDisk);
  off_t logBytes();
  void checkpoint();
  bool writeInPlace(const std::string& diskKey);
  void stageApart();
  void stopWritingInPlace();
  bool heldTooLong() const;
  void abandonTransaction();
  void stageBatch(const EntryBatch& batch);
  void stageFolderPart(const WalkedFolder& folder);
  void stageEntry(const PackedEntry& walked);
  void stageFolder();
  void stageNames();
  void keepIndexOf(int disk);
  void putNamesInPlace();
  int commitInPlace(const DiskFacts& facts);
  void settleLog();
  int commitStaged(const DiskFacts& facts);
  int diskRowFor(const std::string& key, const DiskFacts& facts);
  void dropEntriesOf(int disk);
  void copyStagedEntries(int disk);

  struct Statements {
    explicit Statements(SqliteDatabase& database);
    SqliteStatement addFolder, addNames;  // into the staging tables
    SqliteStatement putFolder;            // into the catalogue, in place
    NameIndexWriter putNames;
    SqliteStatement moveChunk;            // a chunk of the earlier record's, kept for new folders
  };

  std::string path_;
  std::optional<SqliteDatabase> database_;  // opened by the writer
  std::unique_ptr<Statements> statements_;
  bool walked_ = false;
  std::function<VolumeIdentity()> expectedDisk_;
  EntryBatch batch_;  // being filled by the walk
  std::string lastFolder_;  // of the walk's last entry
  std::unique_ptr<EntryBatchQueue> queue_;
  std::thread writer_;

  // From here on, the writer thread's while it runs.
  bool staging_ = false;  // a transaction on the staging tables is open
  bool inPlace_ = false;  // the write lock is held and the record is written in place
  std::string inPlaceKey_;  // the disk it is written for
  int inPlaceDisk_ = 0;
  std::int64_t folderBase_ = 0;  // in place: the highest folder id in use before
  std::chrono::steady_clock::time_point inPlaceSince_;
  std::vector<EntryBatch> kept_;  // in place: the walk's batches, to stage them apart after all
  std::size_t keptEntries_ = 0;
  std::string folderPath_;     // the folder being staged (UTF-8)
  std::string folderEntries_;  // its entries, packed
  std::int64_t folderCount_ = 0;  // folders staged before it
  NameIndexChunk names_;       // the names of the folders not yet in the index
  // In place: the earlier record's chunks still in the index, by their names.
  std::unordered_multimap<std::string, std::int64_t> reusableChunks_;
  std::string shortName_, longName_;  // the entry being staged, converted where its names needed it
  std::exception_ptr failure_;  // of the walk's part, for the commit to throw
};

}  // namespace catlabel
