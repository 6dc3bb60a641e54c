#pragma once
// 8.3 names: the short name of every entry of a host directory, and the
// checks and case folding that go with them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/ascii_case.h"

namespace catlabel {

// A valid 8.3 name: 1 to 8 name characters, then optionally a dot and 1 to 3
// extension characters, all from the 8.3 set. Upper case only.
bool isShortName(std::string_view name);
bool isShortNameCharacter(unsigned char c);
// The host name upper-cased equals the upper-case name.
bool sameUpperCased(std::string_view hostName, std::string_view upperName);

// The short names of one directory's host names, in the order given. The
// result depends only on the set of names, never on their order, so every
// listing of the same directory gives the same names.
std::vector<std::string> shortNamesFor(const std::vector<std::string_view>& hostNames);
std::vector<std::string> shortNamesFor(const std::vector<std::string>& hostNames);
// The short name that one of them takes, the same as shortNamesFor gives
// it: only the names that could meet it (the same first character and
// extension) are worked out. hostName must be one of hostNames.
std::string shortNameAmong(std::string_view hostName, const std::vector<std::string_view>& hostNames);

}  // namespace catlabel
