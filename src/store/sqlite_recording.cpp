#include "store/sqlite_recording.h"

#include <chrono>
#include <thread>

#include "platform/io/cp437.h"
#include "store/catalogue_text.h"
#include "store/disk_identity.h"
#include "store/sqlite_transaction.h"
#include "store/store_error.h"

namespace catlabel {

namespace {

constexpr const char* stagingTables = R"sql(
CREATE TEMP TABLE IF NOT EXISTS staged_folders (
  id INTEGER PRIMARY KEY, path TEXT NOT NULL, names TEXT NOT NULL, first_entry INTEGER NOT NULL,
  last_entry INTEGER NOT NULL);
CREATE TEMP TABLE IF NOT EXISTS staged_entries (
  id INTEGER PRIMARY KEY, folder INTEGER NOT NULL, short_name TEXT NOT NULL, long_name TEXT,
  size INTEGER NOT NULL, modified INTEGER NOT NULL, attributes INTEGER NOT NULL, archive INTEGER);
)sql";

std::int64_t singleInteger(SqliteDatabase& database, std::string_view sql, std::int64_t disk = 0) {
  SqliteStatement query(database, sql);
  if (sql.find('?') != std::string_view::npos) query.bind(1, disk);
  const std::int64_t value = query.step() ? query.integer(0) : 0;
  query.reset();
  return value;
}

// Enough entries a batch that handing them over costs little, and few
// enough batches that a walk far ahead of its writer holds little memory.
constexpr std::size_t batchEntries = 256;
constexpr std::size_t queuedBatches = 256;

// How long, and for how large a disk, the write lock is held during a walk.
constexpr std::chrono::milliseconds inPlaceAtMost{1000};
constexpr std::size_t inPlaceEntriesAtMost = 250000;
constexpr std::chrono::milliseconds idleCheck{100};

// The parameters of the two entry statements are the same; ?8 is the disk.
constexpr const char* entryValues = "(folder, short_name, long_name, size, modified, archive, attributes";

}  // namespace

SqliteRecording::SqliteRecording(SqliteDatabase& database)
    : database_((database.execute(stagingTables), database)),
      addFolder_(database_, "INSERT INTO staged_folders (id, path, names, first_entry, last_entry) VALUES (?, ?, ?, ?, ?)"),
      addEntry_(database_, std::string("INSERT INTO staged_entries ") + entryValues + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
      putFolder_(database_, "INSERT INTO folders (id, disk, path, first_entry, last_entry) VALUES (?1, ?3, ?2, ?4, ?5)"),
      putFolderNames_(database_, "INSERT INTO folder_names (rowid, names) VALUES (?, ?)"),
      putEntry_(database_,
                std::string("INSERT INTO entries ") + entryValues + ", disk) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)") {}

SqliteRecording::~SqliteRecording() {
  stopWriter(true);
  abandonTransaction();
}

// --- the walk's side

void SqliteRecording::startWriter() {
  if (writer_.joinable()) return;
  queue_ = std::make_unique<EntryBatchQueue>(queuedBatches);
  writer_ = std::thread([this] { stageBatches(); });
}

void SqliteRecording::handOver() {
  queue_->push(std::move(batch_));
  batch_ = EntryBatch{};
  batch_.entries.reserve(batchEntries);
}

// With discard, the entries not yet written are dropped: the run records nothing.
void SqliteRecording::stopWriter(bool discard) {
  if (!writer_.joinable()) return;
  if (!discard && !batch_.entries.empty()) handOver();
  queue_->close(discard);
  writer_.join();
  batch_ = EntryBatch{};
}

void SqliteRecording::walkStarted() {
  walked_ = true;
  startWriter();
  if (!batch_.entries.empty()) handOver();
  // At once, so that the writer drops the earlier record while the walk begins.
  batch_.walkStarted = true;
  if (expectedDisk_) {
    try {
      batch_.expectedDisk = diskIdentityKey(expectedDisk_());
    } catch (const std::exception&) {  // then the entries are staged apart
    }
  }
  handOver();
}

void SqliteRecording::entry(const RecordedEntry& entry) {
  startWriter();
  batch_.entries.push_back(entry);
  if (batch_.entries.size() >= batchEntries) handOver();
}

// --- the writer's side

void SqliteRecording::stageBatches() {
  EntryBatch batch;
  for (;;) {
    const EntryBatchQueue::Popped popped = queue_->pop(batch, idleCheck);
    if (popped == EntryBatchQueue::Popped::closed) break;
    if (inPlace_ && heldTooLong()) stopWritingInPlace();
    if (popped == EntryBatchQueue::Popped::idle) continue;
    if (batch.walkStarted) restartStaging(batch.expectedDisk);
    stageEntries(batch.entries);
    if (inPlace_) {
      keptEntries_ += batch.entries.size();
      kept_.push_back(std::move(batch));
    }
    batch = EntryBatch{};
  }
}

void SqliteRecording::stageEntries(const std::vector<RecordedEntry>& entries) {
  for (const RecordedEntry& entry : entries) {
    if (failure_) return;
    try {
      stageEntry(entry);
    } catch (...) {
      failure_ = std::current_exception();
    }
  }
}

bool SqliteRecording::heldTooLong() const {
  return keptEntries_ >= inPlaceEntriesAtMost || std::chrono::steady_clock::now() - inPlaceSince_ >= inPlaceAtMost;
}

void SqliteRecording::abandonTransaction() {
  if (staging_ || inPlace_) sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  staging_ = inPlace_ = false;
  kept_.clear();
  keptEntries_ = 0;
}

void SqliteRecording::restartStaging(const std::string& expectedDisk) {
  abandonTransaction();
  folder_.clear();
  folderId_ = 0;
  folderNames_.clear();
  firstEntry_ = 0;
  archiveId_.reset();
  if (failure_) return;
  if (!expectedDisk.empty() && writeInPlace(expectedDisk)) return;
  stageApart();
}

// Only when the write lock is free, or free within a few milliseconds (a
// reader's or a committing run's moment); the disk's earlier record goes
// first, and the new one takes the ids after the highest in use.
bool SqliteRecording::writeInPlace(const std::string& diskKey) {
  constexpr int attempts = 3;
  database_.waitWhenBusy(false);
  int began = SQLITE_BUSY;
  for (int attempt = 0; attempt < attempts && began == SQLITE_BUSY; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    began = sqlite3_exec(database_.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  database_.waitWhenBusy(true);
  if (began != SQLITE_OK) return false;
  inPlace_ = true;
  try {
    inPlaceDisk_ = diskRowFor(diskKey, DiskFacts{});
    dropEntriesOf(inPlaceDisk_);
    folderBase_ = singleInteger(database_, "SELECT ifnull(max(id), 0) FROM folders");
    entryBase_ = singleInteger(database_, "SELECT ifnull(max(id), 0) FROM entries");
  } catch (const StoreError&) {
    abandonTransaction();
    return false;
  }
  inPlaceKey_ = diskKey;
  inPlaceSince_ = std::chrono::steady_clock::now();
  return true;
}

void SqliteRecording::stageApart() {
  folderBase_ = entryBase_ = 0;
  try {
    database_.execute("BEGIN");
    staging_ = true;
    database_.execute("DELETE FROM staged_entries; DELETE FROM staged_folders");
  } catch (...) {
    if (!failure_) failure_ = std::current_exception();
  }
}

// The lock is let go, and what was written in place is staged apart.
void SqliteRecording::stopWritingInPlace() {
  std::vector<EntryBatch> kept = std::move(kept_);
  restartStaging({});
  for (const EntryBatch& batch : kept) stageEntries(batch.entries);
}

// A folder's row goes in after its entries, with their range and names.
void SqliteRecording::stageFolder() {
  if (firstEntry_ == 0) return;
  const std::int64_t id = folderBase_ + folderId_;
  const std::string path = cp437ToUtf8(folder_);
  if (inPlace_) {
    putFolder_.bind(1, id).bind(2, path).bind(3, std::int64_t{inPlaceDisk_});
    putFolder_.bind(4, firstEntry_).bind(5, lastEntry_).run();
    putFolderNames_.bind(1, id).bind(2, folderNames_).run();
  } else {
    addFolder_.bind(1, id).bind(2, path).bind(3, folderNames_);
    addFolder_.bind(4, firstEntry_).bind(5, lastEntry_).run();
  }
  folderNames_.clear();
  firstEntry_ = 0;
}

void SqliteRecording::stageEntry(const RecordedEntry& entry) {
  if (folderId_ == 0 || entry.folder != folder_) {
    stageFolder();
    folder_ = entry.folder;
    ++folderId_;
    firstEntry_ = 0;
    archiveId_.reset();
  }
  const std::string shortName = cp437ToUtf8(entry.shortName), longName = catalogueText(entry.longName);
  folderNames_ += longName;
  if (longName != shortName) folderNames_ += "/" + shortName;
  folderNames_ += '\n';
  SqliteStatement& add = inPlace_ ? putEntry_ : addEntry_;
  add.bind(1, folderBase_ + folderId_).bind(2, shortName);
  if (longName == shortName) add.bindNull(3);
  else add.bind(3, longName);
  add.bind(4, static_cast<std::int64_t>(entry.info.size)).bind(5, packedModified(entry.info));
  if (entry.member && archiveId_) add.bind(6, *archiveId_);
  else add.bindNull(6);
  add.bind(7, std::int64_t{entry.attributes});
  if (inPlace_) add.bind(8, std::int64_t{inPlaceDisk_});
  add.run();
  lastEntry_ = database_.lastRowId();
  if (firstEntry_ == 0) firstEntry_ = lastEntry_;
  if (!entry.member) archiveId_ = lastEntry_;
}

// --- the commit

int SqliteRecording::commit(const DiskFacts& facts) {
  stopWriter(false);
  // The walk turned out to be of another disk than the one expected.
  if (inPlace_ && diskIdentityKey(facts.identity) != inPlaceKey_) stopWritingInPlace();
  if (failure_) std::rethrow_exception(failure_);
  stageFolder();
  const int disk = inPlace_ ? commitInPlace(facts) : commitStaged(facts);
  walked_ = false;
  return disk;
}

int SqliteRecording::commitInPlace(const DiskFacts& facts) {
  diskRowFor(inPlaceKey_, facts);
  SqliteStatement range(database_, "UPDATE disks SET first_entry = ?1 + 1, "
                                   "last_entry = (SELECT ifnull(max(id), ?1) FROM entries) WHERE number = ?2");
  range.bind(1, entryBase_).bind(2, std::int64_t{inPlaceDisk_}).run();
  database_.execute("COMMIT");
  inPlace_ = false;
  kept_.clear();
  keptEntries_ = 0;
  return inPlaceDisk_;
}

int SqliteRecording::commitStaged(const DiskFacts& facts) {
  if (staging_) {
    staging_ = false;
    database_.execute("COMMIT");
  }
  int disk = 0;
  {
    SqliteTransaction transaction(database_);
    disk = diskRowFor(diskIdentityKey(facts.identity), facts);
    dropEntriesOf(disk);
    copyStagedEntries(disk);
    transaction.commit();
  }
  database_.execute("DELETE FROM staged_entries; DELETE FROM staged_folders");
  return disk;
}

// The disk's row with its new facts, under the number it had before; a new
// disk takes the next number never given.
int SqliteRecording::diskRowFor(const std::string& key, const DiskFacts& facts) {
  SqliteStatement known(database_, "SELECT number FROM disks WHERE identity = ?");
  known.bind(1, key);
  const bool recordedBefore = known.step();
  const std::int64_t number = recordedBefore ? known.integer(0) : 0;
  known.reset();
  SqliteStatement row(database_,
                      recordedBefore
                          ? "UPDATE disks SET title = ?2, label = ?3, source = ?4, total_bytes = ?5, free_bytes = ?6, "
                            "file_count = ?7, catalogued = datetime('now', 'localtime') WHERE number = ?8"
                          : "INSERT INTO disks (identity, title, label, source, total_bytes, free_bytes, file_count, "
                            "catalogued, first_entry, last_entry) "
                            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, datetime('now', 'localtime'), 0, -1)");
  if (!recordedBefore) row.bind(1, key);
  row.bind(2, catalogueText(facts.title)).bind(3, catalogueText(facts.label)).bind(4, catalogueText(facts.source));
  row.bind(5, static_cast<std::int64_t>(facts.totalBytes)).bind(6, static_cast<std::int64_t>(facts.freeBytes));
  row.bind(7, facts.fileCount);
  if (recordedBefore) row.bind(8, number);
  row.run();
  return static_cast<int>(recordedBefore ? number : database_.lastRowId());
}

void SqliteRecording::dropEntriesOf(int disk) {
  SqliteStatement unindex(database_, "DELETE FROM folder_names WHERE rowid IN (SELECT id FROM folders WHERE disk = ?)");
  unindex.bind(1, disk).run();
  SqliteStatement drop(database_, "DELETE FROM entries WHERE id BETWEEN (SELECT first_entry FROM disks WHERE number = ?1) "
                                  "AND (SELECT last_entry FROM disks WHERE number = ?1)");
  drop.bind(1, disk).run();
  SqliteStatement folders(database_, "DELETE FROM folders WHERE disk = ?");
  folders.bind(1, disk).run();
}

// Staged ids count from 1, so the catalogue's ids are theirs plus the
// highest in use: the disk's entries form one range.
void SqliteRecording::copyStagedEntries(int disk) {
  const std::int64_t folderBase = singleInteger(database_, "SELECT ifnull(max(id), 0) FROM folders");
  const std::int64_t entryBase = singleInteger(database_, "SELECT ifnull(max(id), 0) FROM entries");
  SqliteStatement folders(database_, "INSERT INTO folders (id, disk, path, first_entry, last_entry) "
                                     "SELECT id + ?1, ?2, path, first_entry + ?3, last_entry + ?3 FROM staged_folders");
  folders.bind(1, folderBase).bind(2, disk).bind(3, entryBase).run();
  SqliteStatement entries(database_,
                          "INSERT INTO entries (id, disk, folder, short_name, long_name, size, modified, attributes, "
                          "archive) SELECT id + ?1, ?2, folder + ?3, short_name, long_name, size, modified, "
                          "attributes, archive + ?1 "
                          "FROM staged_entries ORDER BY id");
  entries.bind(1, entryBase).bind(2, disk).bind(3, folderBase).run();
  SqliteStatement index(database_, "INSERT INTO folder_names (rowid, names) SELECT id + ?1, names FROM staged_folders");
  index.bind(1, folderBase).run();
  SqliteStatement range(database_,
                        "UPDATE disks SET first_entry = ?1 + 1, last_entry = ?1 + "
                        "(SELECT ifnull(max(id), 0) FROM staged_entries) WHERE number = ?2");
  range.bind(1, entryBase).bind(2, disk).run();
}

}  // namespace catlabel
