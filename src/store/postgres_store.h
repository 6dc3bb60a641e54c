#pragma once
// The catalogue in a PostgreSQL database, shared by many writers at once
// (worker processes, machines): libpq on a postgresql:// URL. The password
// may come from the URL, PGPASSFILE or libpq's environment; no message
// shows it.
#include <memory>
#include <string>

#include "store/catalogue_store.h"

namespace catlabel {

std::unique_ptr<CatalogueStore> openPostgresCatalogue(const std::string& url);

}  // namespace catlabel
