#include "store/sqlite_recording.h"

#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/io/ascii_case.h"
#include "platform/io/cp437.h"
#include "store/catalogue_text.h"
#include "store/disk_identity.h"
#include "store/sqlite_connection.h"
#include "store/sqlite_folders.h"
#include "store/sqlite_transaction.h"
#include "store/store_error.h"

namespace catlabel {

namespace {

constexpr const char* stagingTables = R"sql(
CREATE TEMP TABLE IF NOT EXISTS staged_folders (
  id INTEGER PRIMARY KEY, path TEXT NOT NULL, entries BLOB NOT NULL);
CREATE TEMP TABLE IF NOT EXISTS staged_names (
  first_folder INTEGER PRIMARY KEY, last_folder INTEGER NOT NULL, names TEXT NOT NULL);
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
constexpr std::size_t batchEntries = 1024;
constexpr std::size_t queuedBatches = 64;

// How long, and for how large a disk, the write lock is held during a walk.
constexpr std::chrono::milliseconds inPlaceAtMost{1000};
constexpr std::size_t inPlaceEntriesAtMost = 150000;
constexpr std::chrono::milliseconds idleCheck{100};

// The log is copied back into the database once it holds about as many
// pages as SQLite's own automatic checkpoint waits for; once copied, it is
// cut back to a size that small runs write within, and a log no larger is
// copied back as the recording's connection closes.
constexpr off_t logCheckpointBytes = 4 << 20;
constexpr int logKeptBytes = 1 << 20;

}  // namespace

SqliteRecording::Statements::Statements(SqliteDatabase& database)
    : addFolder((database.execute(stagingTables),
                 SqliteStatement(database, "INSERT INTO staged_folders (id, path, entries) VALUES (?1, ?2, ?4)"))),
      addNames(database, "INSERT INTO staged_names (first_folder, last_folder, names) VALUES (?, ?, ?)"),
      putFolder(database, "INSERT INTO folders (id, path, disk, entries) VALUES (?1, ?2, ?3, ?4)"),
      putNames(database),
      moveChunk(database, "UPDATE name_chunks SET first_folder = ?, last_folder = ? WHERE index_row = ?") {}

SqliteRecording::SqliteRecording(std::string path) : path_(std::move(path)) {}

// A large log is copied back into the database file as the next walk
// begins, on the writer's thread, rather than by the commit or by the
// connection's close, which the run waits for; a run killed in between
// loses nothing, the log keeps what was committed.
void SqliteRecording::openDatabase() {
  if (database_) return;
  database_.emplace(path_);
  prepareCatalogueConnection(*database_);
  database_->execute("PRAGMA wal_autocheckpoint = 0; PRAGMA journal_size_limit = " + std::to_string(logKeptBytes));
  sqlite3_db_config(database_->handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  statements_ = std::make_unique<Statements>(*database_);
}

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
}

// With discard, the entries not yet written are dropped: the run records nothing.
void SqliteRecording::stopWriter(bool discard) {
  if (!writer_.joinable()) return;
  if (!discard && !batch_.folders.empty()) handOver();
  queue_->close(discard);
  writer_.join();
  batch_ = EntryBatch{};
}

void SqliteRecording::walkStarted() {
  walked_ = true;
  startWriter();
  if (!batch_.folders.empty()) handOver();
  lastFolder_.clear();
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
  if (batch_.folders.empty() || entry.folder != lastFolder_) {
    const bool continued = batch_.folders.empty() && !lastFolder_.empty() && entry.folder == lastFolder_;
    batch_.folders.push_back(WalkedFolder{std::string(entry.folder), continued, {}});
    lastFolder_ = entry.folder;
  }
  appendPackedEntry(batch_.folders.back().packed, PackedEntry{entry.shortName, entry.longName, entry.info.size,
                                                              packedModified(entry.info), entry.attributes,
                                                              entry.member});
  if (++batch_.entries >= batchEntries) handOver();
}

// --- the writer's side

void SqliteRecording::stageBatches() {
  try {
    openDatabase();
  } catch (...) {
    failure_ = std::current_exception();
  }
  EntryBatch batch;
  for (;;) {
    const EntryBatchQueue::Popped popped = queue_->pop(batch, idleCheck);
    if (popped == EntryBatchQueue::Popped::closed) break;
    if (inPlace_ && heldTooLong()) stopWritingInPlace();
    if (popped == EntryBatchQueue::Popped::idle) continue;
    if (batch.walkStarted) restartStaging(batch.expectedDisk);
    stageBatch(batch);
    if (inPlace_) {
      keptEntries_ += batch.entries;
      kept_.push_back(std::move(batch));
    }
    batch = EntryBatch{};
  }
}

void SqliteRecording::stageBatch(const EntryBatch& batch) {
  for (const WalkedFolder& folder : batch.folders) {
    if (failure_) return;
    try {
      stageFolderPart(folder);
    } catch (...) {
      failure_ = std::current_exception();
    }
  }
}

bool SqliteRecording::heldTooLong() const {
  return keptEntries_ >= inPlaceEntriesAtMost || std::chrono::steady_clock::now() - inPlaceSince_ >= inPlaceAtMost;
}

void SqliteRecording::abandonTransaction() {
  if (staging_ || inPlace_) sqlite3_exec(database().handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  staging_ = inPlace_ = false;
  kept_.clear();
  keptEntries_ = 0;
  folderEntries_.clear();
  folderCount_ = 0;
  names_.clear();
  reusableChunks_.clear();
}

void SqliteRecording::restartStaging(const std::string& expectedDisk) {
  abandonTransaction();
  if (failure_) return;
  checkpoint();
  if (!expectedDisk.empty() && writeInPlace(expectedDisk)) return;
  stageApart();
}

// The size of the catalogue's log file; 0 when there is none.
off_t SqliteRecording::logBytes() {
  struct stat log {};
  return ::stat((database().path() + "-wal").c_str(), &log) == 0 ? log.st_size : 0;
}

// As much of the log as no reader still needs, once the log has grown as
// large as SQLite would let it before copying it back itself; what is left
// waits for the next time. A checkpoint that cannot be made now loses
// nothing.
void SqliteRecording::checkpoint() {
  if (logBytes() < logCheckpointBytes) return;
  sqlite3_wal_checkpoint_v2(database().handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// Only when the write lock is free, or free within a few milliseconds (a
// reader's or a committing run's moment); the disk's earlier record goes
// first, and the new one takes the ids after the highest in use.
bool SqliteRecording::writeInPlace(const std::string& diskKey) {
  constexpr int attempts = 3;
  database().waitWhenBusy(false);
  int began = SQLITE_BUSY;
  for (int attempt = 0; attempt < attempts && began == SQLITE_BUSY; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    began = sqlite3_exec(database().handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  database().waitWhenBusy(true);
  if (began != SQLITE_OK) return false;
  inPlace_ = true;
  try {
    inPlaceDisk_ = diskRowFor(diskKey, DiskFacts{});
    keepIndexOf(inPlaceDisk_);
    folderBase_ = singleInteger(database(), "SELECT ifnull(max(id), 0) FROM folders");
  } catch (const StoreError&) {
    abandonTransaction();
    return false;
  }
  inPlaceKey_ = diskKey;
  inPlaceSince_ = std::chrono::steady_clock::now();
  return true;
}

// The earlier record's folders go at once; its chunks stay in the index
// until the commit, so that a chunk whose names come again keeps its row
// (a disk catalogued again is mostly the same), and the commit takes out
// those that did not. A large record, or one that cannot be read, goes
// whole, as a staged record replaces its earlier one.
void SqliteRecording::keepIndexOf(int disk) {
  SqliteStatement size(database(), "SELECT file_count FROM disks WHERE number = ?");
  size.bind(1, disk);
  bool small = size.step() && size.integer(0) <= static_cast<std::int64_t>(inPlaceEntriesAtMost);
  size.reset();
  std::vector<IndexedChunk> chunks;
  try {
    if (small) chunks = indexedChunksOf(database(), disk);
  } catch (const DamagedEntries&) {
    small = false;
  }
  if (!small) {
    dropFoldersOf(database(), disk);
    return;
  }
  deleteFoldersOf(database(), disk);
  for (IndexedChunk& chunk : chunks) reusableChunks_.emplace(std::move(chunk.names), chunk.row);
}

void SqliteRecording::stageApart() {
  folderBase_ = 0;
  try {
    database().execute("BEGIN");
    staging_ = true;
    database().execute("DELETE FROM staged_folders; DELETE FROM staged_names");
  } catch (...) {
    if (!failure_) failure_ = std::current_exception();
  }
}

// The lock is let go, and what was written in place is staged apart.
void SqliteRecording::stopWritingInPlace() {
  std::vector<EntryBatch> kept = std::move(kept_);
  restartStaging({});
  for (const EntryBatch& batch : kept) stageBatch(batch);
}

void SqliteRecording::stageFolderPart(const WalkedFolder& folder) {
  if (!folder.continued) {
    stageFolder();
    folderPath_ = cp437ToUtf8(folder.path);
  }
  PackedEntryReader reader(folder.packed);
  PackedEntry walked;
  while (reader.next(walked)) stageEntry(walked);
}

// Into the catalogue's own texts: UTF-8, no control codes. Most names are
// printable ASCII, which both conversions leave as they are.
void SqliteRecording::stageEntry(const PackedEntry& walked) {
  PackedEntry kept = walked;
  if (!isPrintableAscii(walked.shortName)) kept.shortName = shortName_ = cp437ToUtf8(walked.shortName);
  if (walked.longName.empty()) kept.longName = kept.shortName;
  else if (!isPrintableAscii(walked.longName)) kept.longName = longName_ = catalogueText(walked.longName);
  appendPackedEntry(folderEntries_, kept);
  names_.addName(kept.longName, kept.shortName);
}

// A folder's row goes in once its entries are all there; a folder without
// entries has none.
void SqliteRecording::stageFolder() {
  if (folderEntries_.empty()) return;
  const std::int64_t id = folderBase_ + ++folderCount_;
  SqliteStatement& add = inPlace_ ? statements_->putFolder : statements_->addFolder;
  add.bind(1, id).bind(2, folderPath_).bindBlob(4, folderEntries_);
  if (inPlace_) add.bind(3, std::int64_t{inPlaceDisk_});
  add.run();
  folderEntries_.clear();
  names_.endFolder(id);
  if (names_.full()) stageNames();
}

void SqliteRecording::stageNames() {
  if (names_.empty()) return;
  if (inPlace_) putNamesInPlace();
  else statements_->addNames.bind(1, names_.firstFolder()).bind(2, names_.lastFolder()).bind(3, names_.names()).run();
  names_.clear();
}

void SqliteRecording::putNamesInPlace() {
  const auto reusable = reusableChunks_.find(names_.names());
  if (reusable == reusableChunks_.end()) {
    statements_->putNames.write(names_);
    return;
  }
  statements_->moveChunk.bind(1, names_.firstFolder()).bind(2, names_.lastFolder()).bind(3, reusable->second).run();
  reusableChunks_.erase(reusable);
}

// --- the commit

int SqliteRecording::commit(const DiskFacts& facts) {
  stopWriter(false);
  if (!failure_) openDatabase();  // a recording that was given nothing
  // The walk turned out to be of another disk than the one expected.
  if (inPlace_ && diskIdentityKey(facts.identity) != inPlaceKey_) stopWritingInPlace();
  if (failure_) std::rethrow_exception(failure_);
  stageFolder();
  stageNames();
  const int disk = inPlace_ ? commitInPlace(facts) : commitStaged(facts);
  walked_ = false;
  settleLog();
  return disk;
}

// A small log is copied back as the connection closes, as SQLite would:
// that costs little, and the next opening of the catalogue then has no log
// to read through. A large one waits for the next walk.
void SqliteRecording::settleLog() {
  const bool small = logBytes() <= logKeptBytes;
  sqlite3_db_config(database().handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, small ? 0 : 1, nullptr);
}

int SqliteRecording::commitInPlace(const DiskFacts& facts) {
  for (const auto& [names, row] : reusableChunks_) unindexChunk(database(), IndexedChunk{row, names});
  reusableChunks_.clear();
  diskRowFor(inPlaceKey_, facts);
  SqliteStatement range(database(), "UPDATE disks SET first_folder = ?1 + 1, last_folder = ?1 + ?2 WHERE number = ?3");
  range.bind(1, folderBase_).bind(2, folderCount_).bind(3, std::int64_t{inPlaceDisk_}).run();
  database().execute("COMMIT");
  inPlace_ = false;
  kept_.clear();
  keptEntries_ = 0;
  return inPlaceDisk_;
}

int SqliteRecording::commitStaged(const DiskFacts& facts) {
  if (staging_) {
    staging_ = false;
    database().execute("COMMIT");
  }
  int disk = 0;
  {
    SqliteTransaction transaction(database());
    disk = diskRowFor(diskIdentityKey(facts.identity), facts);
    dropEntriesOf(disk);
    copyStagedEntries(disk);
    transaction.commit();
  }
  database().execute("DELETE FROM staged_folders; DELETE FROM staged_names");
  return disk;
}

// The disk's row with its new facts, under the number it had before; a new
// disk takes the next number never given.
int SqliteRecording::diskRowFor(const std::string& key, const DiskFacts& facts) {
  SqliteStatement known(database(), "SELECT number FROM disks WHERE identity = ?");
  known.bind(1, key);
  const bool recordedBefore = known.step();
  const std::int64_t number = recordedBefore ? known.integer(0) : 0;
  known.reset();
  SqliteStatement row(database(),
                      recordedBefore
                          ? "UPDATE disks SET title = ?2, label = ?3, source = ?4, total_bytes = ?5, free_bytes = ?6, "
                            "file_count = ?7, catalogued = datetime('now', 'localtime') WHERE number = ?8"
                          : "INSERT INTO disks (identity, title, label, source, total_bytes, free_bytes, file_count, "
                            "catalogued, first_folder, last_folder) "
                            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, datetime('now', 'localtime'), 0, -1)");
  if (!recordedBefore) row.bind(1, key);
  row.bind(2, catalogueText(facts.title)).bind(3, catalogueText(facts.label)).bind(4, catalogueText(facts.source));
  row.bind(5, static_cast<std::int64_t>(facts.totalBytes)).bind(6, static_cast<std::int64_t>(facts.freeBytes));
  row.bind(7, facts.fileCount);
  if (recordedBefore) row.bind(8, number);
  row.run();
  return static_cast<int>(recordedBefore ? number : database().lastRowId());
}

void SqliteRecording::dropEntriesOf(int disk) { dropFoldersOf(database(), disk); }

// Staged ids count from 1, so the catalogue's ids are theirs plus the
// highest in use: the disk's folders form one range.
void SqliteRecording::copyStagedEntries(int disk) {
  const std::int64_t folderBase = singleInteger(database(), "SELECT ifnull(max(id), 0) FROM folders");
  SqliteStatement folders(database(), "INSERT INTO folders (id, disk, path, entries) "
                                     "SELECT id + ?1, ?2, path, entries FROM staged_folders ORDER BY id");
  folders.bind(1, folderBase).bind(2, disk).run();
  SqliteStatement chunks(database(), "INSERT INTO name_chunks (first_folder, last_folder) "
                                    "SELECT first_folder + ?1, last_folder + ?1 FROM staged_names ORDER BY first_folder");
  chunks.bind(1, folderBase).run();
  SqliteStatement index(database(), "INSERT INTO folder_names (rowid, names) SELECT c.index_row, s.names "
                                   "FROM staged_names s JOIN name_chunks c ON c.first_folder = s.first_folder + ?1");
  index.bind(1, folderBase).run();
  SqliteStatement range(database(),
                        "UPDATE disks SET first_folder = ?1 + 1, last_folder = ?1 + "
                        "(SELECT ifnull(max(id), 0) FROM staged_folders) WHERE number = ?2");
  range.bind(1, folderBase).bind(2, disk).run();
}

}  // namespace catlabel
