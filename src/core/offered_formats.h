#pragma once
// Which formats are offered: a hidden format is passed
// over wherever the format is stepped.
#include "core/catalog_settings.h"

namespace catlabel {

bool formatOffered(const CatalogSettings& settings, int row);
int hiddenFormatCount(const CatalogSettings& settings, int formatCount);

// The next offered row after `from` in the direction of step (+1 or -1),
// wrapping round the ends of rows 1..formatCount; `from` itself when no
// other row is offered.
int stepOfferedFormat(const CatalogSettings& settings, int formatCount, int from, int step);

}  // namespace catlabel
