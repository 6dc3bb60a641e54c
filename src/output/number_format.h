#pragma once
// Number formatting shared by the screen, the report file and the printer.
#include <string>

namespace catlabel {

// A number on its own: a blank or a minus sign, the digits, one blank.
std::string numberStyle(long long number);

}  // namespace catlabel
