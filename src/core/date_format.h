#pragma once
// The date format option and the order and separator it stands for.
#include "core/catalog_settings.h"

namespace catlabel {

// Stores dateFormat (0..8) and sets dateOrder and dateSeparator from the
// date format table. An index outside the table selects format 0.
void setDateFormat(CatalogSettings& settings, int dateFormat);

}  // namespace catlabel
