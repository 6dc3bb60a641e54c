#pragma once
// Code page 437 at the terminal: every byte has a glyph on output, and typed
// characters become CP437 bytes where the code page has them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace catlabel {

// The glyph of a cell byte. Bytes 1..31 and 127 are their pictures (4 is the
// diamond, 27 the left arrow), never control codes; 0 shows as a blank.
char32_t cp437ToUnicode(std::uint8_t byte);

std::string cp437ToUtf8(std::string_view text);

// The byte for a character typed at the keyboard: printable ASCII and the
// upper half of the code page. The pictures of the control bytes are not
// taken, so typing an arrow never becomes a Ctrl key.
std::optional<std::uint8_t> unicodeToCp437(char32_t code);

// UTF-8 text (a command line's) as code page 437 bytes, as typing it would
// give them; nothing when a character has no byte, or is a control character.
std::optional<std::string> utf8ToCp437(std::string_view text);

}  // namespace catlabel
