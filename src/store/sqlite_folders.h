#pragma once
// The catalogue's folders: a disk's folders are the range of ids its row
// names (first_folder to last_folder), each folder's entries one blob
// (packed_entries.h), and the trigram index a row for a few folders in a
// row (name_index_chunk.h).
#include <functional>
#include <string_view>

#include "store/catalogue_store.h"
#include "store/name_index_chunk.h"
#include "store/sqlite_database.h"

namespace catlabel {

class NamePattern;

// Puts a chunk's names into the index (the table named, as the schema's
// upgrade builds it apart), and its range into name_chunks.
class NameIndexWriter {
 public:
  explicit NameIndexWriter(SqliteDatabase& database, std::string_view table = "folder_names");
  void write(const NameIndexChunk& chunk);

 private:
  SqliteStatement index_, range_;
};

// The disk's folders and their rows in the index, which are taken out by
// their names, read again from the folders.
void dropFoldersOf(SqliteDatabase& database, int disk);

// The entries of one folder row, in walk order, until visit answers false
// (which this returns). With a pattern, only those whose own or 8.3 name
// matches it.
using StoredEntryVisitor = std::function<bool(const StoredEntry& entry)>;
bool visitFolderEntries(std::string_view path, std::string_view packed, const NamePattern* pattern,
                        const StoredEntryVisitor& visit);

}  // namespace catlabel
