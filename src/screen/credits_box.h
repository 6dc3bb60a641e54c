#pragma once
// The program's notice box, opened by typing "~" alone into a text field.
#include <string_view>

#include "platform/console/console.h"

namespace catlabel {

// Shows the box, waits for a key and puts back the screen under it.
void showCreditsBox(Console& console);

}  // namespace catlabel
