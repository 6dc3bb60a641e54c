#pragma once
// catlabel --list-sheets [PATTERN]: the label sheets of the template folders
// (sheet-templates in catlabel.conf, or the system's), one line each.
#include <string>

#include "batch/batch_program.h"

namespace catlabel {

// The exit status: 0 with at least one sheet listed, 1 when none matched or
// standard output failed (a line on `services.errors` says which).
int listLabelSheets(const BatchServices& services, std::ostream& out, const std::string& pattern);

}  // namespace catlabel
