#pragma once
// A write transaction on the catalogue: it takes the write lock at once
// (waiting out the busy timeout), and rolls back unless committed.
#include "store/sqlite_database.h"

namespace catlabel {

class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteDatabase& database) : database_(database) { database_.execute("BEGIN IMMEDIATE"); }
  ~SqliteTransaction() {
    if (open_) sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  void commit() {
    database_.execute("COMMIT");
    open_ = false;
  }

 private:
  SqliteDatabase& database_;
  bool open_ = true;
};

}  // namespace catlabel
