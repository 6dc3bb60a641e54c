#pragma once
// The catalogue written out, one row per entry with its disk, in UTF-8:
// CSV with a header row, or JSON Lines, one object per line.
#include <optional>
#include <ostream>

#include "store/catalogue_store.h"

namespace catlabel {

enum class ExportFormat { csv, jsonl };

void exportCatalogue(CatalogueStore& store, ExportFormat format, std::optional<int> disk, std::ostream& out);

}  // namespace catlabel
