#pragma once
// Many floppy images for the runs over a whole collection: copies of one
// diskette made by mformat, each with a serial number of its own (so a disk
// identity of its own) and its one file renamed D0000.TXT, D0001.TXT, ...,
// so that each listing tells which image it came from. The copies are
// written sparse: a thousand of them take little room.
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace catlabel::e2e {

// The images' paths in order; nothing when the tools are missing.
std::optional<std::vector<std::string>> makeCollection(const testing::TempDir& temp, int count);
// The sources one a line, as --from reads them.
std::string manifestFile(const testing::TempDir& temp, const std::vector<std::string>& images);

}  // namespace catlabel::e2e
