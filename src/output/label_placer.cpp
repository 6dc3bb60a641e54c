#include "output/label_placer.h"

namespace catlabel {

bool placeLabelBeforeRun(Program&) { return true; }

bool setUpSleeve(Program&, TextColumns&) { return true; }

void finishLabelRun(Program&, TextColumns&, bool) {}

void releaseLabelSheet(Program&) {}

}  // namespace catlabel
