#pragma once
// catlabel --list-formats: the built-in formats with the numbers that
// --format takes, their sizes, kinds and the label devices they suit.
#include <string>

namespace catlabel {

std::string formatListText();

}  // namespace catlabel
