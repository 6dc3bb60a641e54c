#pragma once
// Names, paths and titles in messages for a terminal (standard error, and
// standard output outside a listing): a control byte (C0, DEL, or a C1
// character in UTF-8) or a byte that is not part of valid UTF-8 is shown as
// a backslash and three octal digits (ESC is \033), so that no name can
// move the cursor, set the window title or write the clipboard.
#include <string>
#include <string_view>

namespace catlabel {

std::string escapedForMessage(std::string_view text);

}  // namespace catlabel
