#include "store/sqlite_connection.h"

#include <chrono>
#include <thread>

#include "platform/host/catalogue_location.h"
#include "store/sqlite_schema.h"
#include "store/store_error.h"

namespace catlabel {

namespace {

// A new file's first runs all change it at once (the journal mode, the
// tables), and SQLite refuses some of those waits outright rather than
// risk a deadlock: they are tried again, for about as long as the busy
// timeout lasts.
constexpr int setUpAttempts = 6000;
constexpr std::chrono::milliseconds setUpPause{10};

void setUp(SqliteDatabase& database) {
  refuseForeignFile(database);
  database.execute("PRAGMA journal_mode = WAL");
  prepareCatalogueSchema(database);
}

}  // namespace

void prepareCataloguePlace(const std::string& path) {
  if (path.empty()) throw StoreError("the catalogue has no place: neither XDG_DATA_HOME nor HOME is set");
  if (const std::string cause = prepareFolderOf(path); !cause.empty())
    throw StoreError("the catalogue " + path + " cannot be created: " + cause);
}

// A small page cache: a search reads each page once.
void prepareCatalogueConnection(SqliteDatabase& database) {
  database.execute("PRAGMA synchronous = NORMAL; PRAGMA cache_size = -2048");
  for (int attempt = 1;; ++attempt) {
    try {
      setUp(database);
      return;
    } catch (const StoreBusy&) {
      if (attempt == setUpAttempts) throw;
      std::this_thread::sleep_for(setUpPause);
    }
  }
}

}  // namespace catlabel
