#pragma once
// One disk recorded into an SQLite catalogue. The walk's entries go to
// temporary tables of the connection, which lock nothing; the commit copies them into the catalogue in one short
// transaction, replacing the disk's earlier record, so that a kill at any
// moment leaves the old record or the new one whole. Nothing here throws
// into the walk: a failure waits for the commit.
#include <exception>
#include <optional>

#include "store/catalogue_store.h"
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

 private:
  void stageEntry(const RecordedEntry& entry);
  void endStaging(const char* how);
  void stageFolder();
  int diskRowFor(const DiskFacts& facts);
  void dropEntriesOf(int disk);
  void copyStagedEntries(int disk);

  SqliteDatabase& database_;
  SqliteStatement addFolder_;
  SqliteStatement addEntry_;
  bool staging_ = false;
  bool walked_ = false;
  std::string folder_;      // the folder being staged, as the walk names it
  std::int64_t folderId_ = 0;  // its staged id; 0 before the first
  std::string folderNames_;    // its entries' names, for the trigram index
  std::int64_t firstEntry_ = 0, lastEntry_ = 0;  // its staged entries; 0: none yet
  std::optional<std::int64_t> archiveId_;  // the last disk file, which members belong to
  std::exception_ptr failure_;             // of the walk's part, for the commit to throw
};

}  // namespace catlabel
