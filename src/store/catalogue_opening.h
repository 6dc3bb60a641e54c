#pragma once
// The catalogue that a location names: a postgresql:// (or postgres://) URL
// is a PostgreSQL database, anything else an SQLite file.
#include <memory>
#include <string>

#include "store/catalogue_store.h"

namespace catlabel {

bool isPostgresLocation(const std::string& location);
std::unique_ptr<CatalogueStore> openCatalogue(const std::string& location);
// A disk recorded into the catalogue, which the recording opens itself
// (an SQLite file as the walk goes) and keeps open until it ends.
std::unique_ptr<DiskRecording> recordIntoCatalogue(const std::string& location);
// The location as messages show it: a URL without its password.
std::string locationForMessages(const std::string& location);

}  // namespace catlabel
