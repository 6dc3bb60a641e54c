#pragma once
// What the main screen shows and which parameter is selected.
#include <array>
#include <string>

namespace catlabel {

struct MainScreenState {
  std::array<std::string, 10> parameterValues;  // index 1..9
  std::array<int, 10> valueLengths{};
  int currentParameter = 1;
  double messageTimer = 0;
};

}  // namespace catlabel
