#pragma once
// The order of a directory's disk files: one comparable text key per file,
// holding the chosen field, the name and the position, so that plain text
// comparison gives the whole order, tie-breaks included.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/sort_order.h"
#include "platform/volume/file_info.h"

namespace catlabel {

// A sort key held in place, so that a folder's files are ordered without a
// string per file: the same bytes as the text key, compared as unsigned bytes.
class SortKeyBytes {
 public:
  static constexpr std::size_t capacity = 40;
  void append(std::string_view text);
  void append(std::size_t count, char filler);
  std::string_view view() const { return {bytes_.data(), size_}; }
  bool operator<(const SortKeyBytes& other) const;

 private:
  std::array<char, capacity> bytes_;
  std::uint8_t size_ = 0;
};

// Sorts the first count texts in place by unsigned byte comparison.
void sortStrings(std::vector<std::string>& texts, std::size_t count, SortDirection direction);

// Key parts for a 12-character name field (shorter names are padded).
std::string namePart(std::string_view nameField);           // 11: name, then extension
std::string extensionFirstPart(std::string_view nameField);  // 11: extension, then name
std::string positionPart(std::size_t position);              // 8, right-aligned
std::string datePart(const FileInfo& info);                  // 14: YYYYMMDDhhmmss
std::string sizePart(std::uint32_t size);                    // 10, right-aligned digits

// The whole key of the file at a position; empty for "No Sort".
SortKeyBytes sortKeyBytes(SortKey sortKey, std::size_t position, std::string_view nameField, const FileInfo& info);
std::string sortKeyText(SortKey sortKey, std::size_t position, std::string_view nameField, const FileInfo& info);

// The positions 0, 1, 2... whose keys these are, in the order of their keys.
std::vector<std::size_t> positionsInKeyOrder(const std::vector<std::string>& keys, SortDirection direction);
std::vector<std::size_t> positionsInKeyOrder(const std::vector<SortKeyBytes>& keys, SortDirection direction);

}  // namespace catlabel
