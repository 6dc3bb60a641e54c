/*
 * Writes the text of a disk's code and reads it back. The parser follows the writer's layout: the
 * prefix, an optional number after a slash, then a title after one space.
 */
#include "store/disk_code.h"

#include <algorithm>
#include <cstdint>

#include "platform/io/cp437.h"
#include "platform/io/utf8.h"

namespace catlabel {

std::string diskCodeText(std::optional<long> catalogueNumber, std::string_view title) {
  std::string text = "catlabel:disk";
  if (catalogueNumber) text += "/" + std::to_string(*catalogueNumber);
  std::string utf8Title;
  for (const char byte : title) utf8Title += utf8Encode(cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  // Trailing blanks go, so a title of blanks adds nothing, not even the separating space.
  const std::size_t end = utf8Title.find_last_not_of(' ');
  utf8Title.erase(end == std::string::npos ? 0 : end + 1);
  if (!utf8Title.empty()) text += " " + utf8Title;
  return text;
}

std::optional<DiskCode> parseDiskCodeText(std::string_view text) {
  constexpr std::string_view prefix = "catlabel:disk";
  if (!text.starts_with(prefix)) return std::nullopt;
  text.remove_prefix(prefix.size());
  DiskCode code;
  if (text.starts_with('/')) {
    text.remove_prefix(1);
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    // A slash needs a number after it. Eighteen digits fit a 64-bit long, so stol does not
    // overflow there.
    if (digits == 0 || digits > 18) return std::nullopt;
    code.catalogueNumber = std::stol(std::string(text.substr(0, digits)));
    text.remove_prefix(digits);
  }
  if (text.empty()) return code;
  if (text.front() != ' ') return std::nullopt;
  code.title = std::string(text.substr(1));
  return code;
}

}  // namespace catlabel
