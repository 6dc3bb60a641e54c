#pragma once
// The Find screen (key F on the main screen): which catalogued disk holds a
// file. A search field, the hits with their disks' titles, refined at every
// key typed, a count, and Esc back to the main screen as it was.
#include <string>
#include <string_view>

namespace catlabel {

struct Program;

inline constexpr std::string_view findTitleText = "F I N D";
inline constexpr std::string_view findPromptText = "File name or pattern: ";
inline constexpr std::string_view findHintText = "Type part of a name, or a pattern such as *.DOC";
inline constexpr std::string_view findBackText = "\x18 \x19 Scroll   Esc Back";
inline constexpr std::string_view noHitsText = "No file of that name is catalogued";
inline constexpr std::size_t findHitLimit = 1000;

void runFindScreen(Program& program);

// UTF-8 text as it shows on the screen: each character as its code page 437
// byte, or "_" where the code page has none.
std::string screenTextOf(std::string_view utf8);

}  // namespace catlabel
