#pragma once
// The catalogue asked from the command line (--find, --disks, --duplicates,
// --forget, --export): the answer on standard output, one line per hit,
// fields apart by tabs.
#include <ostream>
#include <string>

#include "app/command_line.h"
#include "store/catalogue_store.h"

namespace catlabel {

// The exit status: 0 when answered (--find: something found), 1 when --find
// found nothing or --forget has no such disk, 3 when the catalogue cannot
// be read or the answer cannot be written.
int runCatalogueQuery(const CatalogueQuery& query, const std::string& databasePath, std::ostream& out,
                      std::ostream& errors);

// A hit's path on its disk: the folder, the archive that holds it, its name.
std::string entryPath(const StoredEntry& entry);

}  // namespace catlabel
