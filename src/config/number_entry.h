#pragma once
// The prompt for one whole number, typed after "? " at the cursor.
#include <limits>

#include "platform/console/console.h"
#include "screen/field_options.h"

namespace catlabel {

// Reads an answer until it is one number from `lowest` to 32767 (an empty
// answer is 0); anything else is refused with a beep and asked for again on
// the same place.
int enterNumber(Console& console, int rightEdge = defaultFieldRightEdge,
                int lowest = std::numeric_limits<short>::min());

}  // namespace catlabel
