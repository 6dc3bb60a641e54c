#include "store/sqlite_recording.h"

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

}  // namespace

SqliteRecording::SqliteRecording(SqliteDatabase& database)
    : database_((database.execute(stagingTables), database)),
      addFolder_(database_, "INSERT INTO staged_folders (id, path, names, first_entry, last_entry) VALUES (?, ?, ?, ?, ?)"),
      addEntry_(database_,
                "INSERT INTO staged_entries (folder, short_name, long_name, size, modified, archive, attributes) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)") {}

SqliteRecording::~SqliteRecording() {
  if (staging_) sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteRecording::walkStarted() {
  walked_ = true;
  try {
    if (!staging_) {
      database_.execute("BEGIN");
      staging_ = true;
    }
    database_.execute("DELETE FROM staged_entries; DELETE FROM staged_folders");
  } catch (const StoreError&) {
    if (!failure_) failure_ = std::current_exception();
  }
  folder_.clear();
  folderId_ = 0;
  folderNames_.clear();
  firstEntry_ = 0;
  archiveId_.reset();
}

// A folder's row goes in after its entries, with their range and names.
void SqliteRecording::stageFolder() {
  if (firstEntry_ == 0) return;
  addFolder_.bind(1, folderId_).bind(2, cp437ToUtf8(folder_)).bind(3, folderNames_);
  addFolder_.bind(4, firstEntry_).bind(5, lastEntry_).run();
  folderNames_.clear();
  firstEntry_ = 0;
}

void SqliteRecording::entry(const RecordedEntry& entry) {
  if (failure_) return;
  try {
    stageEntry(entry);
  } catch (const StoreError&) {
    failure_ = std::current_exception();
  }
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
  addEntry_.bind(1, folderId_).bind(2, shortName);
  if (longName == shortName) addEntry_.bindNull(3);
  else addEntry_.bind(3, longName);
  addEntry_.bind(4, static_cast<std::int64_t>(entry.info.size)).bind(5, packedModified(entry.info));
  if (entry.member && archiveId_) addEntry_.bind(6, *archiveId_);
  else addEntry_.bindNull(6);
  addEntry_.bind(7, std::int64_t{entry.attributes});
  addEntry_.run();
  lastEntry_ = database_.lastRowId();
  if (firstEntry_ == 0) firstEntry_ = lastEntry_;
  if (!entry.member) archiveId_ = lastEntry_;
}

void SqliteRecording::endStaging(const char* how) {
  if (!staging_) return;
  staging_ = false;
  database_.execute(how);
}

int SqliteRecording::commit(const DiskFacts& facts) {
  if (failure_) std::rethrow_exception(failure_);
  stageFolder();
  endStaging("COMMIT");
  int disk = 0;
  {
    SqliteTransaction transaction(database_);
    disk = diskRowFor(facts);
    dropEntriesOf(disk);
    copyStagedEntries(disk);
    transaction.commit();
  }
  database_.execute("DELETE FROM staged_entries; DELETE FROM staged_folders");
  walked_ = false;
  return disk;
}

// The disk's row with its new facts, under the number it had before; a new
// disk takes the next number never given.
int SqliteRecording::diskRowFor(const DiskFacts& facts) {
  SqliteStatement known(database_, "SELECT number FROM disks WHERE identity = ?");
  known.bind(1, diskIdentityKey(facts.identity));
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
  if (!recordedBefore) row.bind(1, diskIdentityKey(facts.identity));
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
