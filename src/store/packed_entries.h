#pragma once
// A folder's entries as the catalogue keeps them: one blob a folder, each
// entry packed after the one before, in walk order. A row per entry would
// cost the database a row's insert, delete and header each; a folder's
// entries are read and written together anyway.
#include <cstdint>
#include <string>
#include <string_view>

namespace catlabel {

struct PackedEntry {
  std::string_view shortName;
  std::string_view longName;  // empty: the same as the short name
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // YYYYMMDDhhmmss
  std::uint8_t attributes = 0;
  bool member = false;  // of the last entry before it that is no member
};

void appendPackedEntry(std::string& packed, const PackedEntry& entry);

// The entries of a blob in turn; the names point into the blob. A blob cut
// short or otherwise damaged throws DamagedEntries.
class PackedEntryReader {
 public:
  explicit PackedEntryReader(std::string_view packed) : rest_(packed) {}
  bool next(PackedEntry& entry);

 private:
  std::uint64_t number();
  std::string_view bytes();

  std::string_view rest_;
};

}  // namespace catlabel
