#pragma once
// Names, paths and titles in a message on standard output or standard error:
// control bytes and bytes that are no valid UTF-8 are shown as \xNN escapes,
// so that none reaches the terminal as a command.
#include <string>
#include <string_view>

namespace catlabel {

std::string shownOnTerminal(std::string_view text);

}  // namespace catlabel
