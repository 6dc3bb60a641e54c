#pragma once
// ASCII letters in the other case; every other byte, UTF-8 and code page
// 437 alike, is left as it is.
#include <string>
#include <string_view>

namespace catlabel {

std::string upperAscii(std::string_view text);
std::string lowerAscii(std::string_view text);

// Printable ASCII alone (32 to 126): text that every conversion of names
// to UTF-8 or to the terminal leaves as it is.
bool isPrintableAscii(std::string_view text);

}  // namespace catlabel
