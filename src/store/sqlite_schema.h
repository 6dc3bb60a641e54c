#pragma once
// The catalogue's tables, numbered by version in the file's user_version,
// and the steps that bring an older file up to date in place.
namespace catlabel {

class SqliteDatabase;

inline constexpr int catalogueSchemaVersion = 2;

// Reads only: throws StoreError for a file that a newer program wrote, or
// that holds something else, before anything is changed in it.
void refuseForeignFile(SqliteDatabase& database);

// Creates the tables in a new file, or upgrades an older one, under the
// write lock so that runs starting side by side do it once. Throws
// StoreError for a file that a newer program wrote, or no catalogue at all.
void prepareCatalogueSchema(SqliteDatabase& database);

}  // namespace catlabel
