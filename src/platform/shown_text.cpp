#include "platform/shown_text.h"

#include <cstdio>

#include "platform/cp437.h"

namespace catlabel {

namespace {

std::string escaped(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

bool isControl(char32_t code) { return code < 32 || code == 127 || (code >= 128 && code < 160); }

}  // namespace

std::string shownOnTerminal(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = utf8Decode(text, code);
    if (length == 0 || isControl(code)) {
      for (std::size_t at = 0; at < (length == 0 ? 1 : length); ++at) shown += escaped(static_cast<unsigned char>(text[at]));
      text.remove_prefix(length == 0 ? 1 : length);
      continue;
    }
    shown += text.substr(0, length);
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace catlabel
