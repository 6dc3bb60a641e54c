#pragma once
// What the main screen shows and which parameter is selected.
#include <array>
#include <string>

#include "platform/console/console.h"

namespace catlabel {

struct MainScreenState {
  std::array<std::string, 10> parameterValues;  // index 1..9
  std::array<int, 10> valueLengths{};
  int currentParameter = 1;
  double messageTimer = 0;

  // The title for list: kept for the run, or on a diskette (not a setting).
  std::string listTitle;
  int previousParameter = 99;  // the line that carries the highlight; 99 right after a drawing
  int firstDisplayState = 0;   // 0 before the first drawing, 1 version shown, 2 first wait, 3 erased
  int formatInfoRedrawn = 0;
  int noticeShown = 0;
  int titleRedisplay = 0;
  int fileSpecRedisplay = 0;
  int linesRedisplay = 0;
  // Rows 23 and 24, columns 2 to 77, as they were before the last key.
  SavedRect bottomRowsBuffer;
  int bottomSaved = 0;
};

}  // namespace catlabel
