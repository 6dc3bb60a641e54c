#pragma once
// The catalogue in one SQLite file: write-ahead logging and a busy timeout,
// so that runs side by side wait their turn instead of failing.
#include <memory>
#include <string>

#include "store/catalogue_store.h"

namespace catlabel {

// Opens the file, creating it and its folder on first use. Throws
// StoreError, naming the file, when it cannot be opened or is no catalogue.
std::unique_ptr<CatalogueStore> openSqliteCatalogue(const std::string& path);

// A disk recorded into the file, on a connection of its own that is opened
// as the walk goes, so that a print run does not wait for it to start; what
// goes wrong in opening it, commit throws.
std::unique_ptr<DiskRecording> recordIntoSqliteCatalogue(const std::string& path);

}  // namespace catlabel
