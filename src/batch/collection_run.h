#pragma once
// A print run over a whole collection: the sources shared out among worker
// processes (--jobs), each one's result a JSON line (--results), and disks
// already catalogued passed over (--skip-catalogued). Whatever the number of
// workers, the output is that of one: the listings to one --output whole and
// in source order, the standard error lines whole and in source order, and
// the exit status the worst of the sources'.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "batch/batch_program.h"

namespace catlabel {

// The exit status as runBatchProgram's.
int runCollection(const BatchServices& services, const BatchOptions& options, const std::vector<std::string>& sources,
                  const CollectionRun& collection);

}  // namespace catlabel
