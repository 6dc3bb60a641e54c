#pragma once
// Whether a print run records its disk, and in which catalogue: the
// command line first, then catlabel.conf, then the default place.
#include <string>

namespace catlabel {

struct Program;

bool recordsCatalogue(const Program& program);
std::string catalogueDatabasePath(const Program& program);

}  // namespace catlabel
