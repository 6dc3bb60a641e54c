#include "output/long_names.h"

#include "platform/console/cp437.h"
#include "platform/io/utf8.h"

namespace catlabel {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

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
