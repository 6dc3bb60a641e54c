/*
 * Keeps the catalogue in a PostgreSQL database through libpq. PostgresCatalogue owns one
 * Connection, and the recordings it hands out write through that same connection. A recording
 * gathers a walk's entries in memory and sends them in one transaction at commit. Reading entries
 * goes through visitEntries, which fetches a disk's rows and hands them on one at a time; find and
 * duplicates do their matching and grouping on this side, not in SQL.
 */
#include "store/postgres_store.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <ctime>
#include <map>
#include <set>

#include "platform/io/cp437.h"
#include "store/catalogue_opening.h"
#include "store/catalogue_text.h"
#include "store/disk_identity.h"
#include "store/name_pattern.h"
#include "store/store_error.h"

namespace catlabel {

namespace {

// Each disk's entries are numbered in walk order; a member names the archive
// that holds it by its 8.3 name, as the catalogue shows it.
constexpr const char* schema = R"sql(
SELECT pg_advisory_xact_lock(7415926);
CREATE TABLE IF NOT EXISTS disks (
  number BIGSERIAL PRIMARY KEY,
  identity TEXT NOT NULL UNIQUE,
  title TEXT NOT NULL,
  label TEXT NOT NULL,
  source TEXT NOT NULL,
  total_bytes BIGINT NOT NULL,
  free_bytes BIGINT NOT NULL,
  file_count BIGINT NOT NULL,
  catalogued TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS entries (
  disk BIGINT NOT NULL REFERENCES disks(number) ON DELETE CASCADE,
  seq INTEGER NOT NULL,
  folder TEXT NOT NULL,
  short_name TEXT NOT NULL,
  long_name TEXT,
  size BIGINT NOT NULL,
  modified BIGINT NOT NULL,
  attributes INTEGER NOT NULL,
  archive TEXT,
  PRIMARY KEY (disk, seq)
);
)sql";

// diskFrom reads these columns by position, and entryFrom those below, so a change of order here
// needs the same change there.
constexpr const char* diskColumns =
    "SELECT number, identity, title, label, source, total_bytes, free_bytes, file_count, catalogued FROM disks ";
constexpr const char* entryColumns =
    "SELECT disk, folder, short_name, long_name, size, modified, attributes, archive FROM entries ";

// The time of the record as this machine's clock and zone give it, as the
// SQLite catalogue keeps it, whatever the server's zone.
std::string localTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Text that does not begin with a number gives 0, and so does a NULL, which libpq hands over as an
// empty string.
std::int64_t numberIn(const char* text) {
  std::int64_t value = 0;
  std::from_chars(text, text + std::char_traits<char>::length(text), value);
  return value;
}

// One result, cleared when it goes.
class Result {
 public:
  explicit Result(PGresult* result) : result_(result) {}
  ~Result() { PQclear(result_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  int rows() const { return PQntuples(result_); }
  std::string text(int row, int column) const { return PQgetvalue(result_, row, column); }
  bool isNull(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }
  std::int64_t integer(int row, int column) const { return numberIn(PQgetvalue(result_, row, column)); }

 private:
  PGresult* result_;
};

// libpq's messages on one line, as the program's lines are.
std::string oneLine(std::string cause) {
  while (!cause.empty() && (cause.back() == '\n' || cause.back() == ' ')) cause.pop_back();
  for (char& c : cause)
    if (c == '\n' || c == '\t') c = ' ';
  return cause;
}

// The server's notices would reach standard error unescaped, outside the
// program's lines; what matters comes back as an error. So the notices are
// dropped from the connection's very start: a server that shuts down while a
// connection starts sends its warning then. A start that takes longer than
// the wait below fails, as libpq's own connect timeout would.
PGconn* connectQuietly(const std::string& url) {
  constexpr auto longestStart = std::chrono::seconds(30);
  PGconn* connection = PQconnectStart(url.c_str());
  if (!connection) return nullptr;
  PQsetNoticeProcessor(connection, [](void*, const char*) {}, nullptr);
  const auto deadline = std::chrono::steady_clock::now() + longestStart;
  // libpq wants the first wait to be for writing, as if PQconnectPoll had just asked for it.
  for (PostgresPollingStatusType state = PGRES_POLLING_WRITING;
       PQstatus(connection) != CONNECTION_BAD && state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED;) {
    // Worked out anew each round, so that the thirty seconds cover the whole start and not a
    // single wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The socket is asked for each round, as libpq may change it while connecting, for instance
    // when it tries another address.
    pollfd wait{PQsocket(connection), static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
    if (wait.fd < 0 || left.count() <= 0) break;
    if (poll(&wait, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    state = PQconnectPoll(connection);
  }
  return connection;
}

class Connection {
 public:
  explicit Connection(const std::string& url) : shown_(locationForMessages(url)), handle_(connectQuietly(url)) {
    if (handle_ && PQstatus(handle_) == CONNECTION_OK) return;
    // The message belongs to the handle, so it is copied before PQfinish frees it. The handle is
    // closed here because a constructor that throws gets no destructor call.
    const std::string cause = handle_ ? PQerrorMessage(handle_) : "out of memory";
    PQfinish(handle_);
    handle_ = nullptr;
    throw StoreError("the catalogue " + shown_ + " cannot be opened: " + oneLine(cause));
  }
  ~Connection() { PQfinish(handle_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // PQexec takes several statements in one string, which the schema needs; PQexecParams, used by
  // query, takes one.
  void execute(const std::string& sql) { Result done(check(PQexec(handle_, sql.c_str()), "cannot be written")); }

  // Values travel apart from the SQL, so they need no quoting. nulls may be shorter than values: a
  // value past its end is sent as it is.
  std::unique_ptr<Result> query(const std::string& sql, const std::vector<std::string>& values = {},
                                const std::vector<bool>& nulls = {}) {
    std::vector<const char*> pointers;
    for (std::size_t at = 0; at < values.size(); ++at)
      pointers.push_back(at < nulls.size() && nulls[at] ? nullptr : values[at].c_str());
    return std::make_unique<Result>(check(PQexecParams(handle_, sql.c_str(), static_cast<int>(values.size()), nullptr,
                                                       pointers.data(), nullptr, nullptr, 0),
                                          "cannot be read"));
  }

  // The answer is not checked: this runs while another error is on its way, and a throw here would
  // replace it.
  void rollbackQuietly() { PQclear(PQexec(handle_, "ROLLBACK")); }

  [[noreturn]] void fail(const std::string& what) {
    throw StoreError("the catalogue " + shown_ + " " + what + ": " + oneLine(PQerrorMessage(handle_)));
  }

 private:
  // A good result passes to the caller, who must clear it; a failed one is cleared here. A null
  // result counts as failed too, as PQresultStatus reports it as a fatal error.
  PGresult* check(PGresult* result, const std::string& what) {
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    PQclear(result);
    fail(what);
  }

  std::string shown_;
  PGconn* handle_;
};

struct PendingEntry {
  std::string folder, shortName, longName, archive;
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  int attributes = 0;
};

// The entries wait in memory; commit writes the disk's row and its entries in
// one transaction. The disk's row is taken (or made) first and locked, so
// that two writers of one disk at once leave one record, the later one's.
class PostgresRecording : public DiskRecording {
 public:
  explicit PostgresRecording(Connection& connection) : connection_(connection) {}
  // A walk that starts again drops what the earlier one gave, so that commit writes the last walk
  // alone.
  void walkStarted() override {
    walked_ = true;
    entries_.clear();
    archive_.clear();
  }
  // Entries must come in walk order, as a member takes its archive from what came before:
  // GAMES.ZIP sets archive_, and the members that follow it in the same folder are stored with the
  // archive "GAMES.ZIP".
  void entry(const RecordedEntry& entry) override {
    PendingEntry pending{cp437ToUtf8(entry.folder), cp437ToUtf8(entry.shortName), {}, {},
                         entry.info.size, packedModified(entry.info), entry.attributes};
    pending.longName = entry.longName.empty() ? pending.shortName : catalogueText(entry.longName);
    if (pending.folder != folder_) archive_.clear();
    folder_ = pending.folder;
    if (entry.member) pending.archive = archive_;
    else archive_ = pending.shortName;
    entries_.push_back(std::move(pending));
  }
  bool walked() const override { return walked_; }
  // The disk's row, the removal and the new entries stand or fall together: an error on the way
  // rolls back to the earlier record and goes on to the caller, with the gathered entries still
  // held.
  int commit(const DiskFacts& facts) override {
    connection_.execute("BEGIN");
    try {
      const int disk = diskRow(facts);
      // The new entries count from 0 again, so the old ones must go first or the key of disk and
      // seq would clash.
      connection_.query("DELETE FROM entries WHERE disk = $1", {std::to_string(disk)});
      writeEntries(disk);
      connection_.execute("COMMIT");
      walked_ = false;
      return disk;
    } catch (...) {
      connection_.rollbackQuietly();
      throw;
    }
  }

 private:
  // The disk's row under the number it had, else a new one. The update comes
  // first so that a disk recorded again takes no number from the sequence;
  // two first records at once meet in the insert's conflict.
  int diskRow(const DiskFacts& facts) {
    // The order is that of $1 to $8 in both statements below; $1, the identity, finds the row and
    // is not changed.
    const std::vector<std::string> values{diskIdentityKey(facts.identity), catalogueText(facts.title),
                                          catalogueText(facts.label),      catalogueText(facts.source),
                                          std::to_string(facts.totalBytes), std::to_string(facts.freeBytes),
                                          std::to_string(facts.fileCount), localTimeNow()};
    const std::string changes =
        "title = $2, label = $3, source = $4, total_bytes = $5, free_bytes = $6, file_count = $7, "
        "catalogued = $8";
    const std::unique_ptr<Result> updated =
        connection_.query("UPDATE disks SET " + changes + " WHERE identity = $1 RETURNING number", values);
    if (updated->rows() > 0) return static_cast<int>(updated->integer(0, 0));
    const std::unique_ptr<Result> row = connection_.query(
        "INSERT INTO disks (identity, title, label, source, total_bytes, free_bytes, file_count, catalogued) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) "
        "ON CONFLICT (identity) DO UPDATE SET " + changes + " RETURNING number",
        values);
    return static_cast<int>(row->integer(0, 0));
  }

  // A few hundred rows a statement.
  void writeEntries(int disk) {
    // 200 rows of 9 values make 1800 parameters, well under the 65535 that one PostgreSQL
    // statement can take.
    constexpr std::size_t perStatement = 200, columns = 9;
    for (std::size_t first = 0; first < entries_.size(); first += perStatement) {
      const std::size_t last = std::min(entries_.size(), first + perStatement);
      std::string sql = "INSERT INTO entries (disk, seq, folder, short_name, long_name, size, modified, attributes, "
                        "archive) VALUES ";
      std::vector<std::string> values;
      std::vector<bool> nulls;
      for (std::size_t at = first; at < last; ++at) {
        const PendingEntry& e = entries_[at];
        // The parameters used so far in this statement: 0 for the first row, which takes $1 to $9,
        // then 9 for the second, which takes $10 to $18.
        const std::size_t base = values.size();
        sql += (at == first ? "(" : ",(");
        for (std::size_t column = 1; column <= columns; ++column)
          sql += "$" + std::to_string(base + column) + (column == columns ? ")" : ",");
        // seq is the place in entries_, which runs on from one statement to the next and so keeps
        // the walk order.
        values.insert(values.end(), {std::to_string(disk), std::to_string(at), e.folder, e.shortName, e.longName,
                                     std::to_string(e.size), std::to_string(e.modified), std::to_string(e.attributes),
                                     e.archive});
        // One flag for each value above, in the same order. A NULL long name means the same as the
        // short one, a NULL archive none; entryFrom turns both back.
        nulls.insert(nulls.end(), {false, false, false, false, e.longName == e.shortName, false, false, false,
                                   e.archive.empty()});
      }
      connection_.query(sql, values, nulls);
    }
  }

  // Borrowed from the catalogue, which must outlive the recording.
  Connection& connection_;
  bool walked_ = false;
  std::vector<PendingEntry> entries_;
  std::string folder_, archive_;
};

StoredDisk diskFrom(const Result& rows, int row) {
  StoredDisk disk;
  disk.number = static_cast<int>(rows.integer(row, 0));
  disk.identity = rows.text(row, 1);
  disk.title = rows.text(row, 2);
  disk.label = rows.text(row, 3);
  disk.source = rows.text(row, 4);
  disk.totalBytes = static_cast<std::uint64_t>(rows.integer(row, 5));
  disk.freeBytes = static_cast<std::uint64_t>(rows.integer(row, 6));
  disk.fileCount = rows.integer(row, 7);
  disk.catalogued = rows.text(row, 8);
  return disk;
}

StoredEntry entryFrom(const Result& rows, int row) {
  StoredEntry entry;
  entry.folder = rows.text(row, 1);
  entry.shortName = rows.text(row, 2);
  entry.longName = rows.isNull(row, 3) ? entry.shortName : rows.text(row, 3);
  entry.size = static_cast<std::uint64_t>(rows.integer(row, 4));
  entry.modified = modifiedText(rows.integer(row, 5));
  entry.attributes = attributeLetters(static_cast<std::uint8_t>(rows.integer(row, 6)));
  entry.archive = rows.isNull(row, 7) ? std::string() : rows.text(row, 7);
  return entry;
}

std::string asciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

class PostgresCatalogue : public CatalogueStore {
 public:
  explicit PostgresCatalogue(const std::string& url) : connection_(url) {
    connection_.execute("SET client_min_messages = warning");
    // The lock that the schema takes lasts until COMMIT, so two programs that open a new database
    // at once create the tables one after the other.
    connection_.execute(std::string("BEGIN;") + schema + "COMMIT;");
  }

  std::unique_ptr<DiskRecording> recordDisk() override { return std::make_unique<PostgresRecording>(connection_); }

  std::vector<FoundEntry> find(std::string_view text, std::size_t limit) override {
    const NamePattern pattern(text);
    std::vector<FoundEntry> found;
    // With a limit of 0 the test after a hit would come one entry too late, so that case ends
    // here.
    if (pattern.empty() || limit == 0) return found;
    visitEntries(std::nullopt, [&](const StoredDisk& disk, const StoredEntry& entry) {
      if (pattern.matches(entry.longName) || (entry.shortName != entry.longName && pattern.matches(entry.shortName)))
        found.push_back(FoundEntry{disk.number, disk.title, entry});
      return found.size() < limit;
    });
    return found;
  }

  std::vector<StoredDisk> disks() override {
    const std::unique_ptr<Result> rows = connection_.query(std::string(diskColumns) + "ORDER BY number");
    std::vector<StoredDisk> all;
    for (int row = 0; row < rows->rows(); ++row) all.push_back(diskFrom(*rows, row));
    return all;
  }

  // Names matched in ASCII case, as the SQLite catalogue matches them.
  std::vector<DuplicateFile> duplicates() override {
    // The key sorts by lower-case name and then size, so README.TXT and readme.txt of one size
    // fall together.
    std::map<std::pair<std::string, std::uint64_t>, std::vector<FoundEntry>> byName;
    visitEntries(std::nullopt, [&](const StoredDisk& disk, const StoredEntry& entry) {
      byName[{asciiLower(entry.longName), entry.size}].push_back(FoundEntry{disk.number, disk.title, entry});
      return true;
    });
    std::vector<DuplicateFile> files;
    for (auto& [key, copies] : byName) {
      // Copies on a single disk do not count: disks 3 and 3 are dropped, while 3, 3 and 7 are kept
      // with all three copies.
      std::set<int> onDisks;
      for (const FoundEntry& copy : copies) onDisks.insert(copy.diskNumber);
      if (onDisks.size() < 2) continue;
      files.push_back(DuplicateFile{copies.front().entry.longName, key.second, std::move(copies)});
    }
    return files;
  }

  // The entries go with the disk's row through the table's ON DELETE CASCADE. RETURNING gives a
  // row back only if the disk was there.
  bool forget(int number) override {
    const std::unique_ptr<Result> gone =
        connection_.query("DELETE FROM disks WHERE number = $1 RETURNING number", {std::to_string(number)});
    return gone->rows() > 0;
  }

  void forEachEntry(std::optional<int> disk, const EntryVisitor& visit) override {
    visitEntries(disk, [&](const StoredDisk& on, const StoredEntry& entry) {
      visit(on, entry);
      return true;
    });
  }

 private:
  // Disk by disk, in number and then walk order, until visit answers false.
  void visitEntries(std::optional<int> only,
                    const std::function<bool(const StoredDisk&, const StoredEntry&)>& visit) {
    // A number that no disk has visits nothing. A disk's rows are fetched together before its
    // first visit, so the memory needed grows with the largest disk.
    for (const StoredDisk& disk : disks()) {
      if (only && disk.number != *only) continue;
      const std::unique_ptr<Result> rows =
          connection_.query(std::string(entryColumns) + "WHERE disk = $1 ORDER BY seq", {std::to_string(disk.number)});
      for (int row = 0; row < rows->rows(); ++row)
        if (!visit(disk, entryFrom(*rows, row))) return;
    }
  }

  Connection connection_;
};

}  // namespace

// Connects and makes the tables at once, so a database that cannot be reached throws StoreError
// here and not at first use.
std::unique_ptr<CatalogueStore> openPostgresCatalogue(const std::string& url) {
  return std::make_unique<PostgresCatalogue>(url);
}

}  // namespace catlabel
