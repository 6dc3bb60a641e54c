#pragma once
// 8.3 names: the short name of every entry of a host directory, and the
// checks and case folding that go with them.
#include <string>
#include <string_view>
#include <vector>

namespace catlabel {

// A valid 8.3 name: 1 to 8 name characters, then optionally a dot and 1 to 3
// extension characters, all from the 8.3 set. Upper case only.
bool isShortName(std::string_view name);
bool isShortNameCharacter(unsigned char c);
std::string upperAscii(std::string_view text);

// The short names of one directory's host names, in the order given. The
// result depends only on the set of names, never on their order, so every
// listing of the same directory gives the same names.
std::vector<std::string> shortNamesFor(const std::vector<std::string_view>& hostNames);
std::vector<std::string> shortNamesFor(const std::vector<std::string>& hostNames);

}  // namespace catlabel
