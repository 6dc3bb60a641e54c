#pragma once
// UTF-8, one character at a time.
#include <cstddef>
#include <string>
#include <string_view>

namespace catlabel {

std::string utf8Encode(char32_t code);

// The length of the valid UTF-8 character at the start of text, and its code
// point; 0 when the bytes are no such character (overlong forms and
// surrogates included).
std::size_t utf8Decode(std::string_view text, char32_t& code);

}  // namespace catlabel
