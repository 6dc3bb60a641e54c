#include "store/sqlite_store.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "platform/host/catalogue_location.h"
#include "platform/io/cp437.h"
#include "store/catalogue_text.h"
#include "store/name_pattern.h"
#include "store/sqlite_database.h"
#include "store/sqlite_recording.h"
#include "store/sqlite_schema.h"
#include "store/sqlite_transaction.h"
#include "store/store_error.h"
#include "platform/io/utf8.h"

namespace catlabel {

namespace {

// The trigram index can narrow a search by runs of three characters or more.
constexpr std::size_t trigramLength = 3;

constexpr std::string_view entrySelect =
    "SELECT e.disk, d.title, f.path, e.short_name, e.long_name, e.size, e.modified, a.short_name, e.attributes";
constexpr std::string_view entryTables =
    " FROM entries e JOIN disks d ON d.number = e.disk JOIN folders f ON f.id = e.folder "
    "LEFT JOIN entries a ON a.id = e.archive ";

std::string entryColumns() { return std::string(entrySelect) + std::string(entryTables); }

constexpr std::string_view diskColumns =
    "SELECT number, identity, title, label, source, total_bytes, free_bytes, file_count, catalogued FROM disks ";

StoredEntry entryFrom(const SqliteStatement& row) {
  StoredEntry entry;
  entry.folder = row.text(2);
  entry.shortName = row.text(3);
  entry.longName = row.isNull(4) ? entry.shortName : row.text(4);
  entry.size = static_cast<std::uint64_t>(row.integer(5));
  entry.modified = modifiedText(row.integer(6));
  entry.archive = row.text(7);
  entry.attributes = attributeLetters(static_cast<std::uint8_t>(row.integer(8)));
  return entry;
}

FoundEntry foundFrom(const SqliteStatement& row) {
  return FoundEntry{static_cast<int>(row.integer(0)), row.text(1), entryFrom(row)};
}

StoredDisk diskFrom(const SqliteStatement& row, int first = 0) {
  StoredDisk disk;
  disk.number = static_cast<int>(row.integer(first));
  disk.identity = row.text(first + 1);
  disk.title = row.text(first + 2);
  disk.label = row.text(first + 3);
  disk.source = row.text(first + 4);
  disk.totalBytes = static_cast<std::uint64_t>(row.integer(first + 5));
  disk.freeBytes = static_cast<std::uint64_t>(row.integer(first + 6));
  disk.fileCount = row.integer(first + 7);
  disk.catalogued = row.text(first + 8);
  return disk;
}

// Every trigram of the runs, each one a quoted token, all of them required:
// the folders whose names hold them all.
std::string trigramQuery(const std::vector<std::string>& runs) {
  std::string query;
  for (const std::string& run : runs) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < run.size();) {
      starts.push_back(at);
      char32_t code = 0;
      const std::size_t length = utf8Decode(run.substr(at), code);
      at += length == 0 ? 1 : length;
    }
    starts.push_back(run.size());
    for (std::size_t index = 0; index + trigramLength < starts.size(); ++index) {
      std::string token = run.substr(starts[index], starts[index + trigramLength] - starts[index]);
      std::string quoted = "\"";
      for (char c : token) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      if (!query.empty()) query += " AND ";
      query += quoted + "\"";
    }
  }
  return query;
}

// By disk, each disk's hits kept in the order they came.
void inDiskOrder(std::vector<FoundEntry>& hits) {
  std::vector<std::size_t> order(hits.size());
  for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return hits[a].diskNumber != hits[b].diskNumber ? hits[a].diskNumber < hits[b].diskNumber : a < b;
  });
  std::vector<FoundEntry> sorted;
  sorted.reserve(hits.size());
  for (std::size_t index : order) sorted.push_back(std::move(hits[index]));
  hits = std::move(sorted);
}

bool nameMatches(const NamePattern& pattern, const StoredEntry& entry) {
  return pattern.matches(entry.longName) || (entry.shortName != entry.longName && pattern.matches(entry.shortName));
}

class SqliteCatalogue : public CatalogueStore {
 public:
  explicit SqliteCatalogue(const std::string& path) : database_(path) {
    database_.execute("PRAGMA synchronous = NORMAL; PRAGMA cache_size = -32768");
    for (int attempt = 1;; ++attempt) {
      try {
        setUp();
        return;
      } catch (const StoreBusy&) {
        if (attempt == setUpAttempts) throw;
        std::this_thread::sleep_for(setUpPause);
      }
    }
  }

  std::unique_ptr<DiskRecording> recordDisk() override { return std::make_unique<SqliteRecording>(database_); }

  // Through the trigram index where the pattern has a run to narrow by;
  // otherwise every disk's entries are read, one range after the other.
  std::vector<FoundEntry> find(std::string_view text, std::size_t limit) override {
    const NamePattern pattern(text);
    std::vector<FoundEntry> found;
    if (pattern.empty() || limit == 0) return found;
    const std::string narrowing = trigramQuery(pattern.literalRuns(trigramLength));
    const bool unlimited = limit == std::numeric_limits<std::size_t>::max();
    const auto keep = [&](const SqliteStatement& row) {
      FoundEntry hit = foundFrom(row);
      if (nameMatches(pattern, hit.entry)) found.push_back(std::move(hit));
      return found.size() < limit;
    };
    if (narrowing.empty()) {
      visitEntries(std::nullopt, keep);
      return found;
    }
    SqliteStatement query(database_, std::string(entrySelect) +
                                         " FROM folders f JOIN entries e ON e.id BETWEEN f.first_entry AND f.last_entry "
                                         "JOIN disks d ON d.number = e.disk LEFT JOIN entries a ON a.id = e.archive "
                                         "WHERE f.id IN (SELECT rowid FROM folder_names WHERE folder_names MATCH ?1)" +
                                         std::string(unlimited ? " ORDER BY e.disk, e.id" : ""));
    query.bind(1, narrowing);
    while (query.step() && keep(query)) {
    }
    query.reset();
    // A limited search stops at its limit instead of sorting every hit of a
    // common trigram: its folders come in the order they were recorded, and
    // those hits are put in disk order here.
    if (!unlimited) inDiskOrder(found);
    return found;
  }

  std::vector<StoredDisk> disks() override {
    std::vector<StoredDisk> all;
    SqliteStatement query(database_, std::string(diskColumns) + "ORDER BY number");
    while (query.step()) all.push_back(diskFrom(query));
    return all;
  }

  std::vector<DuplicateFile> duplicates() override {
    SqliteStatement query(database_,
                          "WITH named AS (SELECT id, lower(coalesce(long_name, short_name)) AS name, size, disk "
                          "FROM entries), twins AS (SELECT name, size FROM named GROUP BY name, size "
                          "HAVING count(DISTINCT disk) > 1) " +
                              std::string(entrySelect) + ", n.name" + std::string(entryTables) +
                              "JOIN named n ON n.id = e.id JOIN twins t ON t.name = n.name AND t.size = n.size "
                              "ORDER BY t.name, t.size, e.disk, e.id");
    std::vector<DuplicateFile> files;
    std::string lastKey;
    while (query.step()) {
      FoundEntry copy = foundFrom(query);
      const std::string key = query.text(9);
      if (files.empty() || key != lastKey || files.back().size != copy.entry.size)
        files.push_back(DuplicateFile{copy.entry.longName, copy.entry.size, {}});
      lastKey = key;
      files.back().copies.push_back(std::move(copy));
    }
    return files;
  }

  bool forget(int number) override {
    SqliteTransaction transaction(database_);
    SqliteStatement(database_, "DELETE FROM folder_names WHERE rowid IN (SELECT id FROM folders WHERE disk = ?)")
        .bind(1, number)
        .run();
    SqliteStatement(database_, "DELETE FROM entries WHERE id BETWEEN (SELECT first_entry FROM disks WHERE number = ?1) "
                               "AND (SELECT last_entry FROM disks WHERE number = ?1)")
        .bind(1, number)
        .run();
    SqliteStatement(database_, "DELETE FROM folders WHERE disk = ?").bind(1, number).run();
    SqliteStatement(database_, "DELETE FROM disks WHERE number = ?").bind(1, number).run();
    const bool removed = sqlite3_changes(database_.handle()) > 0;
    transaction.commit();
    return removed;
  }

  void forEachEntry(std::optional<int> disk, const EntryVisitor& visit) override {
    const std::vector<StoredDisk> all = disks();
    std::size_t current = 0;
    visitEntries(disk, [&](const SqliteStatement& row) {
      const int number = static_cast<int>(row.integer(0));
      while (all[current].number != number) ++current;
      visit(all[current], entryFrom(row));
      return true;
    });
  }

 private:
  // A new file's first runs all change it at once (the journal mode, the
  // tables), and SQLite refuses some of those waits outright rather than
  // risk a deadlock: they are tried again, for about as long as the busy
  // timeout lasts.
  static constexpr int setUpAttempts = 6000;
  static constexpr std::chrono::milliseconds setUpPause{10};

  void setUp() {
    refuseForeignFile(database_);
    database_.execute("PRAGMA journal_mode = WAL");
    prepareCatalogueSchema(database_);
  }

  // The entries of every disk (or one) by disk number and then in walk
  // order, each disk's entries read as the range of ids they hold; until
  // visit answers false.
  void visitEntries(std::optional<int> disk, const std::function<bool(const SqliteStatement&)>& visit) {
    SqliteStatement ranges(database_, "SELECT first_entry, last_entry FROM disks WHERE ?1 IS NULL OR number = ?1 "
                                      "ORDER BY number");
    if (disk) ranges.bind(1, static_cast<std::int64_t>(*disk));
    SqliteStatement entries(database_, entryColumns() + "WHERE e.id BETWEEN ?1 AND ?2 ORDER BY e.id");
    while (ranges.step()) {
      entries.bind(1, ranges.integer(0)).bind(2, ranges.integer(1));
      bool more = true;
      while (more && entries.step()) more = visit(entries);
      entries.reset();
      if (!more) break;
    }
    ranges.reset();
  }

  SqliteDatabase database_;
};

}  // namespace

std::unique_ptr<CatalogueStore> openSqliteCatalogue(const std::string& path) {
  if (path.empty()) throw StoreError("the catalogue has no place: neither XDG_DATA_HOME nor HOME is set");
  if (const std::string cause = prepareFolderOf(path); !cause.empty())
    throw StoreError("the catalogue " + path + " cannot be created: " + cause);
  return std::make_unique<SqliteCatalogue>(path);
}

}  // namespace catlabel
