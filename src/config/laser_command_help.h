#pragma once
// The help page of the laser command editor.
#include "platform/console/console.h"

namespace catlabel {

// Draws the page over the whole screen and waits for a key; the caller puts
// back what it covered.
void showLaserCommandHelp(Console& console);

}  // namespace catlabel
