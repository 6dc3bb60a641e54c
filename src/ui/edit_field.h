#pragma once
// The one-line text editor used by every text prompt: insert and overwrite
// typing that follows the Insert toggle, horizontal scrolling, and the keys
// that end an entry.
#include <string>
#include <string_view>

#include "platform/console.h"
#include "ui/field_settings.h"

namespace catlabel {

struct Program;

inline constexpr std::size_t fieldMaxLength = 4000;

// Edits text on the cursor's row, from the cursor to the right edge. A
// fieldSelector of 2, 8 or 9 starts with the current text and lets Up and
// Down end the entry, moving the selector; any other value starts empty.
void editField(Console& console, FieldSettings& settings, std::string& text, int& fieldSelector,
               std::string_view versionText = {});

// The same on the program's console and field settings.
void editField(Program& program, std::string& text, int& fieldSelector);

}  // namespace catlabel
