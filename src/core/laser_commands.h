#pragma once
// The laser commands of one format row as the printer gets them: commands 1
// to 7, each without the blanks around it, joined into the string sent
// before a laser listing; command 8 goes after it on its own.
#include <string>
#include <string_view>

#include "core/catalog_settings.h"

namespace catlabel {

// Commands 1 to 7 of the row joined (empty for a row outside the table).
std::string buildLaserBefore(const CatalogSettings& settings, int row);

}  // namespace catlabel
