/*
 * Wraps one SQLite connection and its prepared statements so that a bad result code from opening,
 * preparing, binding or stepping turns into an exception carrying SQLite's own message. A
 * statement is prepared against the connection, gets its parameters, and is stepped row by row;
 * its result codes go back to the connection, which words the error. A lock held elsewhere throws
 * StoreBusy instead of StoreError, which lets a caller try again. Each statement keeps a reference
 * to its database, so the database must outlive it.
 */
#include "store/sqlite_database.h"

#include "store/store_error.h"

namespace catlabel {

namespace {

// How long a writer waits for another to finish; sixteen runs committing
// side by side each wait their turn well within it.
constexpr int busyTimeoutMs = 60000;

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path) : path_(path) {
  const int result = sqlite3_open_v2(path.c_str(), &handle_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (result != SQLITE_OK) {
    // A failed open usually still leaves a handle that holds the message; without one only the
    // code's general text is left. The handle is closed here because the destructor does not run
    // when a constructor throws.
    const std::string cause = handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(result);
    sqlite3_close(handle_);
    throw StoreError("the catalogue " + path + " cannot be opened: " + cause);
  }
  sqlite3_extended_result_codes(handle_, 1);
  sqlite3_busy_timeout(handle_, busyTimeoutMs);
}

// sqlite3_close refuses while a statement is unfinalized, so statements have to be destroyed
// first.
SqliteDatabase::~SqliteDatabase() { sqlite3_close(handle_); }

void SqliteDatabase::fail(std::string_view doing) const {
  // Extended codes are on, and the low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517,
  // becomes 5, SQLITE_BUSY.
  const int code = sqlite3_errcode(handle_) & 0xFF;
  std::string cause = sqlite3_errmsg(handle_);
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
    cause += "; the file is damaged and was left as it is";
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
    throw StoreBusy("the catalogue " + path_ + " cannot be " + std::string(doing) + ": " + cause);
  throw StoreError("the catalogue " + path_ + " cannot be " + std::string(doing) + ": " + cause);
}

void SqliteDatabase::check(int result, std::string_view doing) const {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) fail(doing);
}

void SqliteDatabase::execute(std::string_view sql) {
  // sqlite3_exec reads up to a terminating zero, which a string_view need not have, hence the
  // copy.
  check(sqlite3_exec(handle_, std::string(sql).c_str(), nullptr, nullptr, nullptr), "used");
}

void SqliteDatabase::waitWhenBusy(bool wait) { sqlite3_busy_timeout(handle_, wait ? busyTimeoutMs : 0); }

std::int64_t SqliteDatabase::lastRowId() const { return sqlite3_last_insert_rowid(handle_); }

SqliteStatement::SqliteStatement(SqliteDatabase& database, std::string_view sql) : database_(database) {
  database_.check(sqlite3_prepare_v3(database_.handle(), sql.data(), static_cast<int>(sql.size()),
                                     SQLITE_PREPARE_PERSISTENT, &statement_, nullptr),
                  "read");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
  database_.check(sqlite3_bind_int64(statement_, index, value), "used");
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT has SQLite copy the bytes, so the caller may change or free them before the
  // statement runs.
  database_.check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
                  "used");
  return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int index, std::string_view bytes) {
  database_.check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT), "used");
  return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
  database_.check(sqlite3_bind_null(statement_, index), "used");
  return *this;
}

bool SqliteStatement::step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result != SQLITE_DONE) {
    const std::string_view doing = sqlite3_stmt_readonly(statement_) ? "read" : "written";
    // The message is taken before the reset, and the reset comes before the exception leaves, so
    // that a failed statement can be run again.
    try {
      database_.fail(doing);
    } catch (...) {
      sqlite3_reset(statement_);
      throw;
    }
  }
  // Ends the statement's hold on its read and readies it for another run; the bound values stay,
  // unlike after reset().
  sqlite3_reset(statement_);
  return false;
}

void SqliteStatement::run() {
  while (step()) {
  }
}

void SqliteStatement::reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string_view SqliteStatement::blob(int column) const {
  // The pointer is asked for before the length, the order SQLite advises; a blob of no bytes gives
  // a null pointer and so an empty view.
  const void* bytes = sqlite3_column_blob(statement_, column);
  const int length = sqlite3_column_bytes(statement_, column);
  return bytes ? std::string_view(static_cast<const char*>(bytes), static_cast<std::size_t>(length)) : std::string_view{};
}

std::string SqliteStatement::text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  // NULL and empty text both come back as an empty string; isNull tells them apart.
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

}  // namespace catlabel
