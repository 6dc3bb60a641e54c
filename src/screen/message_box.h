#pragma once
#include <string_view>

#include "platform/console/console.h"

namespace catlabel {

// The prompt wherever the program waits for any key before it goes on.
inline constexpr std::string_view pressAnyKeyText = "Press Any Key to Continue";
// The same in the configuration screens and under a refused Filespec.
inline constexpr std::string_view continuePromptText = "Press any key to continue";

// The red pop-up panel with its shadow. The caller writes the text afterwards.
void messageBox(Console& console, int top, int left, int bottom, int right);

}  // namespace catlabel
