#pragma once
// The panel of the full-screen boxes: the message box with a raised top edge
// of lower-half blocks above it and the top of its shadow beside it.
#include "platform/console.h"
#include "screen/prompt_regions.h"

namespace catlabel {

void raisedBox(Console& console, const ScreenRect& box);

}  // namespace catlabel
