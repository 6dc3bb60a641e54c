#pragma once
// Waiting for the next key of a screen's key loop. Keys typed ahead are kept,
// so that a quick typist loses none.
#include "platform/console/console.h"

namespace catlabel {

Key nextKey(Console& console);
// An ordinary letter in upper case; every other key as it is.
Key upperCaseKey(Key key);

}  // namespace catlabel
