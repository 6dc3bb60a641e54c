#include "catalog/long_name_order.h"

#include <cwchar>
#include <cwctype>

#include "catalog/sorting.h"
#include "platform/cp437.h"

namespace catlabel {

namespace {

// The characters in lower case; a byte that begins no UTF-8 character is
// taken as the character of its value, so no name is left without a key.
std::wstring foldedCharacters(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    std::size_t length = utf8Decode(text, code);
    if (length == 0) {
      code = static_cast<unsigned char>(text[0]);
      length = 1;
    }
    wide += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(code)));
    text.remove_prefix(length);
  }
  return wide;
}

// The collation key as bytes, most significant first, so that comparing
// the bytes compares the keys; a 0 ends it, before the tie-breaks.
void appendCollationKey(std::string& key, const std::wstring& text) {
  std::wstring collated(std::wcsxfrm(nullptr, text.c_str(), 0) + 1, L'\0');
  collated.resize(std::wcsxfrm(collated.data(), text.c_str(), collated.size()));
  for (wchar_t unit : collated) {
    const auto value = static_cast<std::uint32_t>(unit);
    for (int shift = 24; shift >= 0; shift -= 8) key += static_cast<char>((value >> shift) & 0xFF);
  }
  key.append(4, '\0');
}

}  // namespace

std::string longNameSortKey(std::string_view longName, std::size_t position, std::string_view nameField) {
  std::string key;
  appendCollationKey(key, foldedCharacters(longName.empty() ? nameField.substr(0, nameField.find(' ')) : longName));
  key += namePart(nameField);
  key += positionPart(position);
  return key;
}

}  // namespace catlabel
