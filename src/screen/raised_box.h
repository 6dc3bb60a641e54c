#pragma once
// The panel of the full-screen boxes: the message box with a raised top edge
// of lower-half blocks above it and the top of its shadow beside it, and the
// rules drawn across it.
#include "platform/console/console.h"
#include "screen/prompt_regions.h"

namespace catlabel {

void raisedBox(Console& console, const ScreenRect& box);
// The double line that divides a panel, under its title and between its
// parts: black on red.
void panelRule(Console& console, int row, int column, int width);

}  // namespace catlabel
