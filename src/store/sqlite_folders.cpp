#include "store/sqlite_folders.h"

#include "store/catalogue_text.h"
#include "store/name_pattern.h"
#include "store/packed_entries.h"
#include "store/sqlite_database.h"

namespace catlabel {

NameIndexWriter::NameIndexWriter(SqliteDatabase& database, std::string_view table)
    : index_(database, "INSERT INTO " + std::string(table) + " (rowid, names) VALUES (?, ?)"),
      range_(database, "INSERT INTO name_chunks (first_folder, last_folder) VALUES (?, ?)") {}

void NameIndexWriter::write(const NameIndexChunk& chunk) {
  if (chunk.empty()) return;
  index_.bind(1, chunk.firstFolder()).bind(2, chunk.names()).run();
  range_.bind(1, chunk.firstFolder()).bind(2, chunk.lastFolder()).run();
}

namespace {

// A chunk's names as they were indexed, from its folders' rows.
NameIndexChunk chunkOf(SqliteStatement& folders, std::int64_t first, std::int64_t last) {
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

}  // namespace

void dropFoldersOf(SqliteDatabase& database, int disk) {
  constexpr std::string_view range =
      " BETWEEN (SELECT first_folder FROM disks WHERE number = ?1) AND (SELECT last_folder FROM disks WHERE number = ?1)";
  SqliteStatement chunks(database, "SELECT first_folder, last_folder FROM name_chunks WHERE first_folder" +
                                       std::string(range));
  SqliteStatement folders(database, "SELECT id, entries FROM folders WHERE id BETWEEN ? AND ? ORDER BY id");
  SqliteStatement unindex(database, "INSERT INTO folder_names (folder_names, rowid, names) VALUES ('delete', ?, ?)");
  chunks.bind(1, disk);
  while (chunks.step()) {
    const NameIndexChunk chunk = chunkOf(folders, chunks.integer(0), chunks.integer(1));
    unindex.bind(1, chunks.integer(0)).bind(2, chunk.names()).run();
  }
  SqliteStatement(database, "DELETE FROM name_chunks WHERE first_folder" + std::string(range)).bind(1, disk).run();
  SqliteStatement(database, "DELETE FROM folders WHERE id" + std::string(range)).bind(1, disk).run();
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
    if (!stored.member) archive = stored.shortName;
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
