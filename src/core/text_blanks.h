#pragma once
// Blanks taken off the ends of a typed or stored text.
#include <string_view>

namespace catlabel {

std::string_view withoutLeadingBlanks(std::string_view text);
std::string_view withoutBlanksAround(std::string_view text);

}  // namespace catlabel
