#pragma once
// The order of a directory's disk files: one comparable text key per file,
// holding the chosen field, the name and the position, so that plain text
// comparison gives the whole order, tie-breaks included.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/sort_order.h"
#include "platform/volume/file_info.h"

namespace catlabel {

// Sorts the first count texts in place by unsigned byte comparison.
void sortStrings(std::vector<std::string>& texts, std::size_t count, SortDirection direction);

// Key parts for a 12-character name field (shorter names are padded).
std::string namePart(std::string_view nameField);           // 11: name, then extension
std::string extensionFirstPart(std::string_view nameField);  // 11: extension, then name
std::string positionPart(std::size_t position);              // 8, right-aligned
std::string datePart(const FileInfo& info);                  // 14: YYYYMMDDhhmmss
std::string sizePart(std::uint32_t size);                    // 10, right-aligned digits

// The whole key of the file at a position; empty for "No Sort".
std::string sortKeyText(SortKey sortKey, std::size_t position, std::string_view nameField, const FileInfo& info);

// The same order held in four numbers, so that a folder's files are ordered
// without a text per file: the chosen field (a date as the number its
// fourteen digits spell, or a size), the eleven bytes of the name part read
// as big-endian numbers, and the position.
struct FileOrderKey {
  std::uint64_t field = 0;
  std::uint64_t nameHigh = 0;  // the name part's first eight bytes
  std::uint64_t nameLow = 0;   // its last three
  std::uint64_t position = 0;
  auto operator<=>(const FileOrderKey&) const = default;
};
// The key of a file at a position; for "No Sort" only its position.
FileOrderKey fileOrderKey(SortKey sortKey, std::size_t position, std::string_view nameField, const FileInfo& info);

// The positions 0, 1, 2... whose keys these are, in the order of their keys.
std::vector<std::size_t> positionsInKeyOrder(const std::vector<std::string>& keys, SortDirection direction);
std::vector<std::size_t> positionsInKeyOrder(const std::vector<FileOrderKey>& keys, SortDirection direction);

}  // namespace catlabel
