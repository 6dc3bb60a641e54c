#pragma once
// Where the catalogue database lives on this host, and its folder made ready.
#include <string>

namespace catlabel {

// $XDG_DATA_HOME/catlabel/catalogue.sqlite, by default under
// ~/.local/share; empty when the user has no home directory.
std::string defaultCataloguePath();

// Creates the folders above a file (mode 0700) as needed; the cause in plain
// words when that fails, otherwise empty.
std::string prepareFolderOf(const std::string& filePath);

}  // namespace catlabel
