#pragma once
// The files' own long names, as listings show them: UTF-8 text, never a
// control character.
#include <cstddef>
#include <string>
#include <string_view>

namespace catlabel {

// A host name as UTF-8 text: each control character (below 32, 127 and the
// C1 range 128 to 159) and each bidirectional override or isolate (U+202A
// to U+202E, U+2066 to U+2069) becomes "_", and a byte that begins no valid UTF-8
// character is taken as a code page 437 byte, so that nothing is lost.
std::string longNameText(std::string_view hostName);
// The same for a name given up: a plain name is moved, not copied.
std::string longNameText(std::string&& hostName);

// The characters of a UTF-8 text, for the width of a name column.
std::size_t utf8Length(std::string_view text);

// A long name (UTF-8) in at most width characters: whole when it fits; else
// cut, with "~" as its last character before the extension, which is kept
// when it has 1 to 3 characters and leaves room for a character of the name.
std::string fittedName(std::string_view name, std::size_t width);

// UTF-8 text as code page 437 bytes for the screen and the printers: each
// character the code page lacks (and any control character) becomes "_".
std::string cp437Text(std::string_view text);

}  // namespace catlabel
