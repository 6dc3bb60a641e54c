#include "core/date_format.h"

#include "core/builtin_tables.h"

namespace catlabel {

void setDateFormat(CatalogSettings& settings, int dateFormat) {
  if (dateFormat < 0 || dateFormat >= builtin::dateFormatCount) dateFormat = 0;
  settings.dateFormat = dateFormat;
  settings.dateOrder = builtin::dateFormats[dateFormat].dateOrder;
  settings.dateSeparator = builtin::dateFormats[dateFormat].dateSeparator;
}

}  // namespace catlabel
