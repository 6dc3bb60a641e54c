#include "core/offered_formats.h"

namespace catlabel {

bool formatOffered(const CatalogSettings& settings, int row) {
  return row >= 1 && row < maxFormatRows && !settings.formatHidden[static_cast<std::size_t>(row)];
}

int hiddenFormatCount(const CatalogSettings& settings, int formatCount) {
  int hidden = 0;
  for (int row = 1; row <= formatCount; ++row)
    if (!formatOffered(settings, row)) ++hidden;
  return hidden;
}

int stepOfferedFormat(const CatalogSettings& settings, int formatCount, int from, int step) {
  int row = from;
  // At most one round, so that a table with every row hidden cannot hold it.
  for (int tries = 0; tries < formatCount; ++tries) {
    row += step;
    if (row < 1) row = formatCount;
    if (row > formatCount) row = 1;
    if (formatOffered(settings, row)) return row;
  }
  return from;
}

}  // namespace catlabel
