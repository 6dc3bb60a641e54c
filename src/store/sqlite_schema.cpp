#include "store/sqlite_schema.h"

#include <functional>
#include <string>
#include <string_view>

#include "store/name_index_chunk.h"
#include "store/packed_entries.h"
#include "store/sqlite_database.h"
#include "store/sqlite_folders.h"
#include "store/store_error.h"

namespace catlabel {

namespace {

// The first version kept a row per entry. Entries of one disk are written
// together, and those of a folder too, so each disk's and each folder's
// entry ids form one range, which their rows keep: no index on the entries
// is needed. The trigram index holds one row
// per folder, the names of its entries, so that it points at folders; the
// names are matched exactly there. One row per entry would cost four times
// the indexing.
constexpr std::string_view version1 = R"sql(
CREATE TABLE disks (
  number INTEGER PRIMARY KEY AUTOINCREMENT,
  identity TEXT NOT NULL UNIQUE,
  title TEXT NOT NULL,
  label TEXT NOT NULL,
  source TEXT NOT NULL,
  total_bytes INTEGER NOT NULL,
  free_bytes INTEGER NOT NULL,
  file_count INTEGER NOT NULL,
  catalogued TEXT NOT NULL,
  first_entry INTEGER NOT NULL,
  last_entry INTEGER NOT NULL
);
CREATE TABLE folders (
  id INTEGER PRIMARY KEY,
  disk INTEGER NOT NULL,
  path TEXT NOT NULL,
  first_entry INTEGER NOT NULL,
  last_entry INTEGER NOT NULL
);
CREATE INDEX folders_by_disk ON folders(disk);
CREATE TABLE entries (
  id INTEGER PRIMARY KEY,
  disk INTEGER NOT NULL,
  folder INTEGER NOT NULL,
  short_name TEXT NOT NULL,
  long_name TEXT,
  size INTEGER NOT NULL,
  modified INTEGER NOT NULL,
  attributes INTEGER NOT NULL,
  archive INTEGER
);
CREATE VIRTUAL TABLE folder_names USING fts5(names, tokenize='trigram', detail='none');
)sql";

// The entries of a folder in one blob of its row; the index a row for a
// few folders (sqlite_folders.h), which keeps no copy of their names: the
// folders' rows have them.
constexpr std::string_view version2Tables = R"sql(
CREATE TABLE folders_v2 (
  id INTEGER PRIMARY KEY,
  disk INTEGER NOT NULL,
  path TEXT NOT NULL,
  entries BLOB NOT NULL
);
CREATE TABLE name_chunks (
  index_row INTEGER PRIMARY KEY,
  first_folder INTEGER NOT NULL,
  last_folder INTEGER NOT NULL
);
CREATE INDEX name_chunks_by_folder ON name_chunks(first_folder);
CREATE VIRTUAL TABLE folder_names_v2 USING fts5(names, content='', tokenize='trigram', detail='none');
)sql";

constexpr std::string_view version2Swap = R"sql(
DROP TABLE folder_names;
DROP TABLE entries;
DROP TABLE folders;
ALTER TABLE folders_v2 RENAME TO folders;
ALTER TABLE folder_names_v2 RENAME TO folder_names;
ALTER TABLE disks RENAME COLUMN first_entry TO first_folder;
ALTER TABLE disks RENAME COLUMN last_entry TO last_folder;
UPDATE disks SET first_folder = ifnull((SELECT min(id) FROM folders WHERE disk = number), 1),
                 last_folder = ifnull((SELECT max(id) FROM folders WHERE disk = number), 0);
)sql";

// Each folder keeps its id; its entries are packed in walk order, a member
// still after its archive.
void packFolders(SqliteDatabase& database) {
  SqliteStatement folders(database, "SELECT f.id, f.disk, f.path, e.short_name, e.long_name, e.size, e.modified, "
                                    "e.attributes, e.archive IS NOT NULL FROM folders f "
                                    "JOIN entries e ON e.id BETWEEN f.first_entry AND f.last_entry "
                                    "ORDER BY f.disk, f.id, e.id");
  SqliteStatement put(database, "INSERT INTO folders_v2 (id, disk, path, entries) VALUES (?, ?, ?, ?)");
  NameIndexWriter index(database, "folder_names_v2");
  std::int64_t folder = 0, disk = 0;
  std::string path, packed;
  NameIndexChunk names;
  const auto indexNames = [&] {
    index.write(names);
    names.clear();
  };
  const auto putFolder = [&] {
    if (folder == 0) return;
    put.bind(1, folder).bind(2, disk).bind(3, path).bindBlob(4, packed).run();
    names.endFolder(folder);
    if (names.full()) indexNames();
  };
  while (folders.step()) {
    if (folders.integer(0) != folder) {
      putFolder();
      if (folders.integer(1) != disk) indexNames();  // a row of the index holds folders of one disk
      folder = folders.integer(0);
      disk = folders.integer(1);
      path = folders.text(2);
      packed.clear();
    }
    const std::string shortName = folders.text(3), longName = folders.isNull(4) ? shortName : folders.text(4);
    appendPackedEntry(packed, PackedEntry{shortName, longName, static_cast<std::uint64_t>(folders.integer(5)),
                                          folders.integer(6), static_cast<std::uint8_t>(folders.integer(7)),
                                          folders.integer(8) != 0});
    names.addName(longName, shortName);
  }
  putFolder();
  indexNames();
}

void upgradeToVersion2(SqliteDatabase& database) {
  database.execute(version2Tables);
  packFolders(database);
  database.execute(version2Swap);
}

struct SchemaStep {
  int version;
  std::function<void(SqliteDatabase&)> apply;
};

// Each step takes a file of the version before it to its own.
const SchemaStep schemaSteps[] = {
    {1, [](SqliteDatabase& database) { database.execute(version1); }},
    {2, upgradeToVersion2},
};

int userVersion(SqliteDatabase& database) {
  SqliteStatement query(database, "PRAGMA user_version");
  const int version = query.step() ? static_cast<int>(query.integer(0)) : 0;
  query.reset();
  return version;
}


void upgrade(SqliteDatabase& database) {
  int version = userVersion(database);
  if (version == catalogueSchemaVersion) return;
  refuseForeignFile(database);
  for (const SchemaStep& step : schemaSteps) {
    if (step.version <= version) continue;
    step.apply(database);
    database.execute("PRAGMA user_version = " + std::to_string(step.version));
    version = step.version;
  }
}

}  // namespace

// The version and the tables in one reading, so that a run creating the
// tables meanwhile is seen before or after, never half-way.
void refuseForeignFile(SqliteDatabase& database) {
  SqliteStatement query(database, "SELECT (SELECT user_version FROM pragma_user_version), "
                                  "(SELECT count(*) FROM sqlite_schema)");
  const bool read = query.step();
  const int version = read ? static_cast<int>(query.integer(0)) : 0;
  const bool hasTables = read && query.integer(1) > 0;
  query.reset();
  if (version > catalogueSchemaVersion)
    throw StoreError("the catalogue " + database.path() + " was written by a newer catlabel (schema version " +
                     std::to_string(version) + "); it was left as it is");
  if (version == 0 && hasTables)
    throw StoreError("the catalogue " + database.path() + " is an SQLite file of something else; it was left as it is");
}

void prepareCatalogueSchema(SqliteDatabase& database) {
  if (userVersion(database) == catalogueSchemaVersion) return;
  database.execute("BEGIN IMMEDIATE");
  try {
    upgrade(database);
    database.execute("COMMIT");
  } catch (...) {
    sqlite3_exec(database.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace catlabel
