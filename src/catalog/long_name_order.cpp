#include "catalog/long_name_order.h"

#include <clocale>
#include <cwchar>
#include <cwctype>

#include "catalog/sorting.h"
#include "platform/io/cp437.h"
#include "platform/io/utf8.h"

namespace catlabel {

namespace {

bool collatesByCodePoint() {
  const char* name = std::setlocale(LC_COLLATE, nullptr);
  const std::string_view locale = name ? name : "C";
  return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

char32_t folded(char32_t code) { return static_cast<char32_t>(std::towlower(static_cast<wint_t>(code))); }

// The characters of the text, each with its length in bytes; a byte that
// begins no UTF-8 character is the character of its value.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const auto first = static_cast<unsigned char>(text[0]);
    char32_t code = first;
    std::size_t length = first < 0x80 ? 1 : utf8Decode(text, code);
    if (length == 0) {
      code = first;
      length = 1;
    }
    visit(code, text.substr(0, length));
    text.remove_prefix(length);
  }
}

// Lower case, still UTF-8: byte order is code point order.
void appendFoldedUtf8(std::string& key, std::string_view text) {
  forEachCharacter(text, [&](char32_t code, std::string_view bytes) {
    if (code < 0x80)
      key += static_cast<char>(code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code);
    else if (const char32_t lower = folded(code); lower != code)
      key += utf8Encode(lower);
    else
      key += bytes;
  });
  key += '\0';
}

// The locale's collation key, most significant byte first, so that
// comparing the bytes compares the keys; four 0 bytes end it.
void appendCollationKey(std::string& key, std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  forEachCharacter(text, [&](char32_t code, std::string_view) { wide += static_cast<wchar_t>(folded(code)); });
  std::wstring collated(std::wcsxfrm(nullptr, wide.c_str(), 0) + 1, L'\0');
  collated.resize(std::wcsxfrm(collated.data(), wide.c_str(), collated.size()));
  for (wchar_t unit : collated) {
    const auto value = static_cast<std::uint32_t>(unit);
    for (int shift = 24; shift >= 0; shift -= 8) key += static_cast<char>((value >> shift) & 0xFF);
  }
  key.append(4, '\0');
}

}  // namespace

LongNameOrder::LongNameOrder() : byCodePoint_(collatesByCodePoint()) {}

std::string LongNameOrder::key(std::string_view longName, std::size_t position, std::string_view nameField) const {
  const std::string_view name = longName.empty() ? nameField.substr(0, nameField.find(' ')) : longName;
  std::string key;
  key.reserve(name.size() + 24);
  if (byCodePoint_)
    appendFoldedUtf8(key, name);
  else
    appendCollationKey(key, name);
  key += namePart(nameField);
  key += positionPart(position);
  return key;
}

}  // namespace catlabel
