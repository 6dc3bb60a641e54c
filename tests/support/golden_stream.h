#pragma once
// Printer streams written by hand. A line of the stream stands between « and
// » when it ends with CR LF, or between ‹ and › when it does not; whatever
// follows it names the rule that gives it. Other lines are notes. Inside a
// line, <n> is the byte n (<27> is ESC, <12> a form feed) and every other
// character is its code page 437 byte, so box lines read as they print.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/cp437.h"
#include "support/host_files.h"

namespace catlabel::testing {

namespace golden {

// The next UTF-8 character of the text, from at.
inline char32_t nextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t code = lead & (0x3F >> extra);
  for (int i = 0; i < extra && at < text.size(); ++i) code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  return code;
}

inline std::string bytesOf(std::string_view content) {
  std::string bytes;
  for (std::size_t at = 0; at < content.size();) {
    if (content[at] == '<') {
      const std::size_t close = content.find('>', at);
      bytes += static_cast<char>(std::stoi(std::string(content.substr(at + 1, close - at - 1))));
      at = close + 1;
      continue;
    }
    const char32_t character = nextCharacter(content, at);
    const std::optional<std::uint8_t> byte = unicodeToCp437(character);
    if (!byte) throw std::invalid_argument("a golden stream holds a character outside code page 437");
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

}  // namespace golden

inline std::string goldenStream(const std::string& fixture) {
  const struct {
    std::string_view open, close, end;
  } marks[] = {{"\xC2\xAB", "\xC2\xBB", "\r\n"}, {"\xE2\x80\xB9", "\xE2\x80\xBA", ""}};
  std::string stream;
  std::size_t start = 0;
  while (start < fixture.size()) {
    std::size_t end = fixture.find('\n', start);
    if (end == std::string::npos) end = fixture.size();
    const std::string_view line = std::string_view(fixture).substr(start, end - start);
    for (const auto& mark : marks) {
      if (line.substr(0, mark.open.size()) != mark.open) continue;
      const std::size_t close = line.find(mark.close, mark.open.size());
      if (close == std::string_view::npos) throw std::invalid_argument("an unclosed golden line");
      stream += golden::bytesOf(line.substr(mark.open.size(), close - mark.open.size()));
      stream += mark.end;
    }
    start = end + 1;
  }
  return stream;
}

inline std::string goldenStreamFile(const std::string& name) {
  return goldenStream(readHostFile(std::string(CATLABEL_SOURCE_DIR) + "/tests/fixtures/printer/" + name));
}

// A stream as lines to compare, CR LF ending each; control bytes as <n>.
inline std::vector<std::string> readableLines(std::string_view stream) {
  std::vector<std::string> lines(1);
  for (std::size_t at = 0; at < stream.size(); ++at) {
    if (stream.substr(at, 2) == "\r\n") {
      lines.emplace_back();
      ++at;
      continue;
    }
    const auto byte = static_cast<unsigned char>(stream[at]);
    if (byte < 32 || byte == 127)
      lines.back() += "<" + std::to_string(byte) + ">";
    else
      lines.back() += cp437ToUtf8(std::string(1, static_cast<char>(byte)));
  }
  return lines;
}

}  // namespace catlabel::testing
