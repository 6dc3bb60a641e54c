#pragma once
// The N key of the main screen: the listings show the files' own long names
// or their 8.3 names, and the choice is kept in catlabel.conf. A message
// box says which names are now shown; it goes as the title messages go.
#include <string_view>

namespace catlabel {

struct Program;

inline constexpr std::string_view longNamesShownText = "Long Names Now Shown";
inline constexpr std::string_view shortNamesShownText = "8.3 Names Now Shown";
inline constexpr std::string_view choiceNotSavedText = "Not Saved in catlabel.conf";

void switchNames(Program& program);

}  // namespace catlabel
