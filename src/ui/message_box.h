#pragma once
#include "platform/console.h"

namespace catlabel {

// The red pop-up panel with its shadow. The caller writes the text afterwards.
void messageBox(Console& console, int top, int left, int bottom, int right);

}  // namespace catlabel
