#include "core/catalogue_choice.h"

#include "core/program.h"
#include "platform/host/catalogue_location.h"

namespace catlabel {

bool recordsCatalogue(const Program& program) { return program.catalogue.record && program.extra.record; }

std::string catalogueDatabasePath(const Program& program) {
  if (!program.catalogue.databasePath.empty()) return program.catalogue.databasePath;
  if (!program.extra.catalogue.empty()) return program.extra.catalogue;
  return defaultCataloguePath();
}

}  // namespace catlabel
