#pragma once
// The non-laser code lists and the byte strings and display texts derived
// from them.
#include "core/catalog_settings.h"

namespace catlabel {

// 15 / 27, 48 / 18 / 27, 50, each list with room for 30 codes.
void setDefaultCodeLists(NonLaserCodes& codes);

// nonLaserBefore (lists 1, 2), nonLaserAfter (lists 3, 4) and the four
// codeListText (" 27, 48"), recomputed from codeLists.
void rebuildCodeStrings(NonLaserCodes& codes);

}  // namespace catlabel
