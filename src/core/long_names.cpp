#include "core/long_names.h"

#include <cstdint>
#include <optional>

#include "platform/io/ascii_case.h"
#include "platform/io/cp437.h"
#include "platform/io/utf8.h"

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

std::string longNameText(std::string&& hostName) {
  if (isPrintableAscii(hostName)) return std::move(hostName);
  return longNameText(std::string_view(hostName));
}

std::string longNameText(std::string_view hostName) {
  if (isPrintableAscii(hostName)) return std::string(hostName);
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

namespace {

// The byte offset of the character at an index, or the text's size.
std::size_t offsetOfCharacter(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (; offset < text.size(); ++offset)
    if (!isContinuation(static_cast<unsigned char>(text[offset])) && index-- == 0) break;
  return offset;
}

// The extension to keep: after the last dot, 1 to 3 characters, and not the
// whole name (".profile" has none).
std::string_view keptExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  const std::string_view extension = name.substr(dot + 1);
  const std::size_t length = utf8Length(extension);
  return length >= 1 && length <= 3 ? extension : std::string_view{};
}

}  // namespace

std::string fittedName(std::string_view name, std::size_t width) {
  if (utf8Length(name) <= width) return std::string(name);
  if (width == 0) return {};
  std::string_view extension = keptExtension(name);
  const std::size_t extensionRoom = extension.empty() ? 0 : utf8Length(extension) + 1;
  if (extensionRoom + 2 > width) extension = {};  // "~" and a character of the name come first
  const std::size_t kept = width - 1 - (extension.empty() ? 0 : utf8Length(extension) + 1);
  std::string text(name.substr(0, offsetOfCharacter(name, kept)));
  text += '~';
  if (!extension.empty()) text += "." + std::string(extension);
  return text;
}

std::string cp437Text(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    std::size_t length = utf8Decode(text, code);
    const std::optional<std::uint8_t> byte = length == 0 || isControl(code) ? std::nullopt : unicodeToCp437(code);
    bytes += byte ? static_cast<char>(*byte) : '_';
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return bytes;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t characters = 0;
  for (char byte : text)
    if (!isContinuation(static_cast<unsigned char>(byte))) ++characters;
  return characters;
}

}  // namespace catlabel
