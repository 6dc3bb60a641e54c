#pragma once
// The catalogue's folders: a disk's folders are the range of ids its row
// names (first_folder to last_folder), each folder's entries one blob
// (packed_entries.h), and the trigram index a row for a few folders in a
// row (name_index_chunk.h).
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/catalogue_store.h"
#include "store/name_index_chunk.h"
#include "store/sqlite_database.h"

namespace catlabel {

class NamePattern;

// Puts a chunk's range into name_chunks, and its names into the index
// (the table named, as the schema's upgrade builds it apart) under the
// row's number.
class NameIndexWriter {
 public:
  explicit NameIndexWriter(SqliteDatabase& database, std::string_view table = "folder_names");
  void write(const NameIndexChunk& chunk);

 private:
  SqliteDatabase& database_;
  SqliteStatement range_, index_;
};

// A chunk in the index, with the names it was indexed by.
struct IndexedChunk {
  std::int64_t row = 0;
  std::string names;
};

// The disk's chunks, their names read again from its folders; throws
// DamagedEntries for a folder that cannot be read.
std::vector<IndexedChunk> indexedChunksOf(SqliteDatabase& database, int disk);
// Out of the index and out of name_chunks.
void unindexChunk(SqliteDatabase& database, const IndexedChunk& chunk);
// The disk's folder rows alone.
void deleteFoldersOf(SqliteDatabase& database, int disk);

// The disk's folders and their rows in the index, which are taken out by
// their names, read again from the folders. A disk whose entries are
// damaged can still be dropped: the index is then made anew.
void dropFoldersOf(SqliteDatabase& database, int disk);

// The entries of one folder row, in walk order, until visit answers false
// (which this returns). With a pattern, only those whose own or 8.3 name
// matches it.
using StoredEntryVisitor = std::function<bool(const StoredEntry& entry)>;
bool visitFolderEntries(std::string_view path, std::string_view packed, const NamePattern* pattern,
                        const StoredEntryVisitor& visit);

}  // namespace catlabel
