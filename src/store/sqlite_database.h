#pragma once
// A connection to one SQLite file and its prepared statements, every
// failure a StoreError that names the file.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace catlabel {

class SqliteDatabase;

class SqliteStatement {
 public:
  SqliteStatement(SqliteDatabase& database, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1.
  SqliteStatement& bind(int index, std::int64_t value);
  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bindBlob(int index, std::string_view bytes);
  SqliteStatement& bindNull(int index);
  // True while there is a row; false when done. Resets itself when done.
  bool step();
  void run();  // steps to the end
  void reset();

  std::int64_t integer(int column) const;
  std::string text(int column) const;
  // Valid until the next step or reset.
  std::string_view blob(int column) const;
  bool isNull(int column) const;

 private:
  SqliteDatabase& database_;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteDatabase {
 public:
  // Opens or creates the file; its folder must exist.
  explicit SqliteDatabase(const std::string& path);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void execute(std::string_view sql);
  // Without waiting, a lock that another connection holds fails at once.
  void waitWhenBusy(bool wait);
  std::int64_t lastRowId() const;
  const std::string& path() const { return path_; }
  sqlite3* handle() const { return handle_; }
  // Throws the StoreError for a result code other than OK, ROW or DONE.
  void check(int result, std::string_view doing) const;
  [[noreturn]] void fail(std::string_view doing) const;

 private:
  std::string path_;
  sqlite3* handle_ = nullptr;
};

}  // namespace catlabel
