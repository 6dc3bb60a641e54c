/*
 * Keeps a disk's folder rows, the chunks that group them and the full-text index of their names in
 * step. A chunk's row number in name_chunks is also its rowid in the index, and its names can be
 * rebuilt from the folders it spans. Removal depends on that: names are read back first, then
 * taken out of the index, and the folder rows are deleted last. The visitor at the end unpacks one
 * folder's blob into entries for a caller.
 */
#include "store/sqlite_folders.h"

#include "store/catalogue_text.h"
#include "store/name_pattern.h"
#include "store/packed_entries.h"
#include "store/sqlite_database.h"
#include "store/store_error.h"

namespace catlabel {

NameIndexWriter::NameIndexWriter(SqliteDatabase& database, std::string_view table)
    : database_(database),
      range_(database, "INSERT INTO name_chunks (first_folder, last_folder) VALUES (?, ?)"),
      index_(database, "INSERT INTO " + std::string(table) + " (rowid, names) VALUES (?, ?)") {}

void NameIndexWriter::write(const NameIndexChunk& chunk) {
  if (chunk.empty()) return;
  // The range goes in first because its insert gives the row number that the index row is then
  // stored under.
  range_.bind(1, chunk.firstFolder()).bind(2, chunk.lastFolder()).run();
  index_.bind(1, database_.lastRowId()).bind(2, chunk.names()).run();
}

namespace {

// Both bounds use ?1, so one bind serves. A disk without folders has its last id below its first,
// such as 0 and -1, and BETWEEN then matches nothing.
constexpr std::string_view diskRange =
    " BETWEEN (SELECT first_folder FROM disks WHERE number = ?1) AND (SELECT last_folder FROM disks WHERE number = ?1)";

// A chunk's names as they were indexed, from its folders' rows.
NameIndexChunk chunkOf(SqliteStatement& folders, std::int64_t first, std::int64_t last) {
  // Has to yield the same text as when the chunk was written: an entry without a long name counts
  // under its short name in both places, and the folders come in id order.
  NameIndexChunk chunk;
  folders.bind(1, first).bind(2, last);
  while (folders.step()) {
    PackedEntryReader reader(folders.blob(1));
    PackedEntry entry;
    while (reader.next(entry)) chunk.addName(entry.longName.empty() ? entry.shortName : entry.longName, entry.shortName);
    chunk.endFolder(folders.integer(0));
  }
  return chunk;
}

// The index made anew from every folder's names, for when a disk's own
// names cannot be read again to take them out of it.
void reindexAll(SqliteDatabase& database) {
  // Empties the index but not name_chunks, whose row numbers are used again below; a dropped
  // disk's chunks and folders must therefore be gone already.
  database.execute("INSERT INTO folder_names (folder_names) VALUES ('delete-all')");
  SqliteStatement chunks(database, "SELECT index_row, first_folder, last_folder FROM name_chunks ORDER BY index_row");
  SqliteStatement folders(database, "SELECT id, entries FROM folders WHERE id BETWEEN ? AND ? ORDER BY id");
  SqliteStatement index(database, "INSERT INTO folder_names (rowid, names) VALUES (?, ?)");
  while (chunks.step())
    index.bind(1, chunks.integer(0)).bind(2, chunkOf(folders, chunks.integer(1), chunks.integer(2)).names()).run();
}

}  // namespace

std::vector<IndexedChunk> indexedChunksOf(SqliteDatabase& database, int disk) {
  SqliteStatement chunks(database, "SELECT index_row, first_folder, last_folder FROM name_chunks WHERE first_folder" +
                                       std::string(diskRange));
  SqliteStatement folders(database, "SELECT id, entries FROM folders WHERE id BETWEEN ? AND ? ORDER BY id");
  std::vector<IndexedChunk> indexed;
  chunks.bind(1, disk);
  while (chunks.step())
    indexed.push_back({chunks.integer(0), chunkOf(folders, chunks.integer(1), chunks.integer(2)).names()});
  return indexed;
}

void unindexChunk(SqliteDatabase& database, const IndexedChunk& chunk) {
  // The index's 'delete' command takes out the words of the text it is handed, so these must be
  // the very names that were indexed under this row.
  SqliteStatement(database, "INSERT INTO folder_names (folder_names, rowid, names) VALUES ('delete', ?, ?)")
      .bind(1, chunk.row)
      .bind(2, chunk.names)
      .run();
  SqliteStatement(database, "DELETE FROM name_chunks WHERE index_row = ?").bind(1, chunk.row).run();
}

void deleteFoldersOf(SqliteDatabase& database, int disk) {
  // The range is looked up in the disk's row, so this has to run before that row is given its new
  // range.
  SqliteStatement(database, "DELETE FROM folders WHERE id" + std::string(diskRange)).bind(1, disk).run();
}

// A disk whose entries are damaged can still be dropped (and catalogued
// again): the index is then made anew from the other disks' folders.
void dropFoldersOf(SqliteDatabase& database, int disk) {
  try {
    // The whole list is built before the first chunk is taken out, so a damaged folder throws
    // while the index is still untouched.
    for (const IndexedChunk& chunk : indexedChunksOf(database, disk)) unindexChunk(database, chunk);
    deleteFoldersOf(database, disk);
    return;
  } catch (const DamagedEntries&) {
  }
  // The index still holds this disk's names at this point; reindexAll clears them along with the
  // rest.
  SqliteStatement(database, "DELETE FROM name_chunks WHERE first_folder" + std::string(diskRange)).bind(1, disk).run();
  deleteFoldersOf(database, disk);
  try {
    reindexAll(database);
  } catch (const DamagedEntries& error) {
    // Reached when a folder of some other disk is damaged too, as the rebuild reads all that
    // remain.
    throw StoreError("the catalogue " + database.path() + " is damaged: " + error.what());
  }
}

bool visitFolderEntries(std::string_view path, std::string_view packed, const NamePattern* pattern,
                        const StoredEntryVisitor& visit) {
  PackedEntryReader reader(packed);
  PackedEntry stored;
  std::string_view archive;  // the last disk file, which the members after it belong to
  StoredEntry entry;
  while (reader.next(stored)) {
    const std::string_view longName = stored.longName.empty() ? stored.shortName : stored.longName;
    const std::string_view memberOf = stored.member ? archive : std::string_view{};
    // Noted before the pattern is tried, so a matching member still names its archive when the
    // archive itself does not match: with GAMES.ZIP followed by its member README.TXT, a search
    // for README gives the member with archive GAMES.ZIP.
    if (!stored.member) archive = stored.shortName;
    // Without a long name the short one has just been tested, so it is tried separately only when
    // both exist.
    if (pattern && !pattern->matches(longName) && (stored.longName.empty() || !pattern->matches(stored.shortName)))
      continue;
    entry.folder = path;
    entry.shortName = stored.shortName;
    entry.longName = longName;
    entry.size = stored.size;
    entry.modified = modifiedText(stored.modified);
    entry.archive = memberOf;
    entry.attributes = attributeLetters(stored.attributes);
    if (!visit(entry)) return false;
  }
  return true;
}

}  // namespace catlabel
