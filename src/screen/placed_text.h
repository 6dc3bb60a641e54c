#pragma once
// Text written at a place in a colour, without moving anything else: how the
// full-screen panels put their lines.
#include <string_view>

#include "platform/console/console.h"

namespace catlabel {

void writeAt(Console& console, int row, int column, std::string_view text, int attribute);
// The text in the current colour, with the cursor after it: where a prompt's
// field then starts.
void printAt(Console& console, int row, int column, std::string_view text);
// The attribute of a text on the red panels.
inline int onRed(int foreground) { return Console::makeAttribute(foreground, colour::red); }

}  // namespace catlabel
