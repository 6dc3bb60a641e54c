#include "core/long_names.h"

#include "platform/cp437.h"

namespace catlabel {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Control characters, C1 codes, and the bidirectional embeddings, overrides
// and isolates, which would turn the text around them on a terminal.
bool isControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string longNameText(std::string_view hostName) {
  std::string text;
  text.reserve(hostName.size());
  while (!hostName.empty()) {
    char32_t code = 0;
    const std::size_t length = utf8Decode(hostName, code);
    if (length == 0) {
      text += cp437ToUtf8(hostName.substr(0, 1));
      hostName.remove_prefix(1);
      continue;
    }
    if (isControl(code))
      text += '_';
    else
      text += hostName.substr(0, length);
    hostName.remove_prefix(length);
  }
  return text;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t characters = 0;
  for (char byte : text)
    if (!isContinuation(static_cast<unsigned char>(byte))) ++characters;
  return characters;
}

}  // namespace catlabel
