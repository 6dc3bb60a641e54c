#pragma once
// Temporary folders for tests. Their names are valid 8.3 names, so each keeps
// its own short name however many other tests make folders beside it at the
// same moment: a numeric tail would depend on its neighbours.
#include <filesystem>
#include <string>

namespace catlabel {

inline std::string tempDirPattern() { return (std::filesystem::temp_directory_path() / "CLXXXXXX").string(); }

}  // namespace catlabel
