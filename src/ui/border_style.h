#pragma once
// The border line characters: 11 roles by 5 styles (the Border Line Type).
#include <array>

namespace catlabel {

enum class BorderRole {
  topLeft = 1,
  topRight,
  bottomRight,
  bottomLeft,
  side,
  horizontal,
  separatorLeft,
  separatorRight,
  separatorLine,
  cutLeft,
  cutRight
};

inline constexpr std::array<std::array<char, 5>, 11> borderStyleTable = {{
    {'\xC9', '\xDA', '-', ' ', '\xC9'},
    {'\xBB', '\xBF', '-', ' ', '\xBB'},
    {'\xBC', '\xD9', '-', ' ', '\xBC'},
    {'\xC8', '\xC0', '-', ' ', '\xC8'},
    {'\xBA', '\xB3', '|', ' ', '\xBA'},
    {'\xCD', '\xC4', '-', ' ', '\xCD'},
    {'\xC7', '\xC3', '|', ' ', '\xCC'},
    {'\xB6', '\xB4', '|', ' ', '\xB9'},
    {'\xC4', '\xC4', '-', ' ', '\xCD'},
    {'\xC7', '\xC3', '-', ' ', '\xC7'},
    {'\xB6', '\xB4', '-', ' ', '\xB6'},
}};

// The character of a role in style 1..5; any other style counts as style 2.
inline char borderCharacter(int style, BorderRole role) {
  if (style < 1 || style > 5) style = 2;
  return borderStyleTable[static_cast<int>(role) - 1][style - 1];
}

}  // namespace catlabel
