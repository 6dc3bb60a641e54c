#pragma once
// The one-line text editor used by every text prompt: insert and overwrite
// typing that follows the Insert toggle, horizontal scrolling, and the keys
// that end an entry.
#include <string>

#include "platform/console/console.h"
#include "screen/field_options.h"

namespace catlabel {

inline constexpr std::size_t fieldMaxLength = 4000;

// Edits the text on the cursor's row, from the cursor to the right edge,
// until a key of the options ends it; says which.
FieldEnd editField(Console& console, std::string& text, const FieldOptions& options = {});

}  // namespace catlabel
