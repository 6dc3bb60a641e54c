#include "store/sqlite_schema.h"

#include <string_view>

#include "store/sqlite_database.h"
#include "store/store_error.h"

namespace catlabel {

namespace {

// Entries of one disk are written together, and those of a folder too, so
// each disk's and each folder's entry ids form one range, which their rows
// keep: no index on the entries is needed. The trigram index holds one row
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

struct SchemaStep {
  int version;
  std::string_view sql;
};

// Each step takes a file of the version before it to its own.
constexpr SchemaStep schemaSteps[] = {{1, version1}};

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
    database.execute(step.sql);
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
