#include "store/sqlite_store.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <unordered_set>

#include "platform/io/ascii_case.h"
#include "platform/io/utf8.h"
#include "store/name_pattern.h"
#include "store/sqlite_connection.h"
#include "store/sqlite_database.h"
#include "store/sqlite_folders.h"
#include "store/sqlite_recording.h"
#include "store/sqlite_transaction.h"
#include "store/store_error.h"

namespace catlabel {

namespace {

// The trigram index can narrow a search by runs of three characters or more.
constexpr std::size_t trigramLength = 3;

// A folder's row as the searches read it: its disk, the disk's title, its
// path and its entries.
constexpr std::string_view folderColumns = "SELECT f.disk, d.title, f.path, f.entries ";

constexpr std::string_view diskColumns =
    "SELECT number, identity, title, label, source, total_bytes, free_bytes, file_count, catalogued FROM disks ";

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

// Where a disk entry is visited: its disk's number and title.
using DiskEntryVisitor = std::function<bool(int disk, const std::string& title, const StoredEntry& entry)>;

class SqliteCatalogue : public CatalogueStore {
 public:
  explicit SqliteCatalogue(const std::string& path) : database_(path) { prepareCatalogueConnection(database_); }

  std::unique_ptr<DiskRecording> recordDisk() override { return recordIntoSqliteCatalogue(database_.path()); }

  // Through the trigram index where the pattern has a run to narrow by;
  // otherwise every disk's entries are read, one range after the other.
  std::vector<FoundEntry> find(std::string_view text, std::size_t limit) override {
    const NamePattern pattern(text);
    std::vector<FoundEntry> found;
    if (pattern.empty() || limit == 0) return found;
    const std::string narrowing = trigramQuery(pattern.literalRuns(trigramLength));
    const bool unlimited = limit == std::numeric_limits<std::size_t>::max();
    const DiskEntryVisitor keep = [&](int disk, const std::string& title, const StoredEntry& entry) {
      found.push_back(FoundEntry{disk, title, entry});
      return found.size() < limit;
    };
    if (narrowing.empty()) {
      visitEntries(std::nullopt, &pattern, keep);
      return found;
    }
    SqliteStatement query(database_, std::string(folderColumns) +
                                         "FROM folder_names n JOIN name_chunks c ON c.index_row = n.rowid "
                                         "JOIN folders f ON f.id BETWEEN c.first_folder AND c.last_folder "
                                         "JOIN disks d ON d.number = f.disk WHERE folder_names MATCH ?1" +
                                         std::string(unlimited ? " ORDER BY f.disk, f.id" : ""));
    query.bind(1, narrowing);
    visitFolderRows(query, &pattern, keep);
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

  // Two readings of every entry. The first keeps only a hash of each name
  // and size with its disk, so that a catalogue of millions of entries
  // needs little memory; the second groups the entries whose hash is on
  // more than one disk by their very name and size, and keeps the groups
  // that are. By name and size, each group in disk and walk order; names
  // are compared without regard to ASCII case.
  std::vector<DuplicateFile> duplicates() override {
    const auto hashOf = [](const StoredEntry& entry) {
      return std::hash<std::string>{}(lowerAscii(entry.longName)) ^ (std::hash<std::uint64_t>{}(entry.size) * 31);
    };
    std::vector<std::pair<std::size_t, int>> hashes;  // and the disk
    visitEntries(std::nullopt, nullptr, [&](int disk, const std::string&, const StoredEntry& entry) {
      hashes.emplace_back(hashOf(entry), disk);
      return true;
    });
    std::sort(hashes.begin(), hashes.end());
    std::unordered_set<std::size_t> elsewhere;  // hashes on more than one disk
    for (std::size_t at = 1; at < hashes.size(); ++at)
      if (hashes[at].first == hashes[at - 1].first && hashes[at].second != hashes[at - 1].second)
        elsewhere.insert(hashes[at].first);
    hashes = {};
    std::map<std::pair<std::string, std::uint64_t>, DuplicateFile> files;
    visitEntries(std::nullopt, nullptr, [&](int disk, const std::string& title, const StoredEntry& entry) {
      if (!elsewhere.contains(hashOf(entry))) return true;
      const auto [at, first] = files.try_emplace({lowerAscii(entry.longName), entry.size});
      if (first) at->second = DuplicateFile{entry.longName, entry.size, {}};
      at->second.copies.push_back(FoundEntry{disk, title, entry});
      return true;
    });
    std::vector<DuplicateFile> all;
    for (auto& [key, file] : files) {
      const std::vector<FoundEntry>& copies = file.copies;
      const bool onTwoDisks = std::any_of(copies.begin(), copies.end(), [&](const FoundEntry& copy) {
        return copy.diskNumber != copies.front().diskNumber;
      });
      if (onTwoDisks) all.push_back(std::move(file));
    }
    return all;
  }

  bool forget(int number) override {
    SqliteTransaction transaction(database_);
    dropFoldersOf(database_, number);
    SqliteStatement(database_, "DELETE FROM disks WHERE number = ?").bind(1, number).run();
    const bool removed = sqlite3_changes(database_.handle()) > 0;
    transaction.commit();
    return removed;
  }

  void forEachEntry(std::optional<int> disk, const EntryVisitor& visit) override {
    const std::vector<StoredDisk> all = disks();
    std::size_t current = 0;
    visitEntries(disk, nullptr, [&](int number, const std::string&, const StoredEntry& entry) {
      while (all[current].number != number) ++current;
      visit(all[current], entry);
      return true;
    });
  }

 private:
  // The entries of every disk (or one) by disk number and then in walk
  // order, each disk's folders read as the range of ids they hold; those
  // that match the pattern, if there is one; until visit answers false.
  void visitEntries(std::optional<int> disk, const NamePattern* pattern, const DiskEntryVisitor& visit) {
    SqliteStatement ranges(database_, "SELECT first_folder, last_folder FROM disks WHERE ?1 IS NULL OR number = ?1 "
                                      "ORDER BY number");
    if (disk) ranges.bind(1, static_cast<std::int64_t>(*disk));
    SqliteStatement folders(database_, std::string(folderColumns) +
                                           "FROM folders f JOIN disks d ON d.number = f.disk "
                                           "WHERE f.id BETWEEN ?1 AND ?2 ORDER BY f.id");
    while (ranges.step()) {
      folders.bind(1, ranges.integer(0)).bind(2, ranges.integer(1));
      if (!visitFolderRows(folders, pattern, visit)) break;
    }
    ranges.reset();
  }

  // Each row's entries in turn; false once visit said so.
  bool visitFolderRows(SqliteStatement& rows, const NamePattern* pattern, const DiskEntryVisitor& visit) {
    while (rows.step()) {
      const int disk = static_cast<int>(rows.integer(0));
      const std::string title = rows.text(1), path = rows.text(2);
      bool more = true;
      try {
        more = visitFolderEntries(path, rows.blob(3), pattern,
                                  [&](const StoredEntry& entry) { return visit(disk, title, entry); });
      } catch (const DamagedEntries& error) {
        rows.reset();
        throw StoreError("the catalogue " + database_.path() + " is damaged: " + error.what() + " (" + path + ")");
      }
      if (!more) {
        rows.reset();
        return false;
      }
    }
    return true;
  }

  SqliteDatabase database_;
};

}  // namespace

std::unique_ptr<CatalogueStore> openSqliteCatalogue(const std::string& path) {
  prepareCataloguePlace(path);
  return std::make_unique<SqliteCatalogue>(path);
}

std::unique_ptr<DiskRecording> recordIntoSqliteCatalogue(const std::string& path) {
  prepareCataloguePlace(path);
  return std::make_unique<SqliteRecording>(path);
}

}  // namespace catlabel
