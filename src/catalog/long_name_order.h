#pragma once
// The order by long name: letter case ignored, in the collation of the
// user's locale (LC_COLLATE), the 8.3 order breaking ties. A key of bytes
// that compares as sortKeyText's keys do, so the one sort serves both.
#include <cstddef>
#include <string>
#include <string_view>

namespace catlabel {

class LongNameOrder {
 public:
  // Takes the collation of the locale as it is now.
  LongNameOrder();

  // The key of a file at a position, by its long name (UTF-8; a file without
  // one sorts by its 8.3 name) and its 12-character name field.
  std::string key(std::string_view longName, std::size_t position, std::string_view nameField) const;

 private:
  // The locale collates by code point ("C", "POSIX", "C.UTF-8"), so the
  // folded UTF-8 bytes are their own key.
  bool byCodePoint_;
};

}  // namespace catlabel
