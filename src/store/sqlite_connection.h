#pragma once
// A connection to the catalogue's SQLite file, made ready: its folder made
// on first use, write-ahead logging, and the tables brought up to date.
#include <string>

#include "store/sqlite_database.h"

namespace catlabel {

// Throws StoreError, naming the file, when there is no place for it or
// its folder cannot be made.
void prepareCataloguePlace(const std::string& path);

// Throws StoreError, naming the file, when it cannot be opened or is no catalogue.
void prepareCatalogueConnection(SqliteDatabase& database);

}  // namespace catlabel
