#pragma once
// What the main screen shows and which parameter is selected.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/parameter.h"
#include "platform/console/console.h"

namespace catlabel {

// The version line of the first drawing, until the second key wait erases it.
enum class FirstDisplay { notDrawn, versionShown, firstWait, versionErased };

struct MainScreenState {
  // The length of each value as it stands on the screen, so that the next
  // one blanks it out; index by parameter number.
  std::array<int, parameterCount + 1> valueLengths{};
  int& valueLength(Parameter parameter) { return valueLengths[static_cast<std::size_t>(parameterNumber(parameter))]; }
  Parameter currentParameter = Parameter::diskDrive;
  double messageTimer = 0;

  // The title for list: kept for the run, or on a diskette (not a setting).
  std::string listTitle;
  // The line that carries the highlight; none right after a drawing.
  std::optional<Parameter> previousParameter;
  FirstDisplay firstDisplayState = FirstDisplay::notDrawn;
  bool formatInfoRedrawn = false;
  bool noticeShown = false;
  bool titleRedisplay = false;
  bool fileSpecRedisplay = false;
  bool linesRedisplay = false;
  // Rows 23 and 24, columns 2 to 77, as they were before the last key.
  SavedRect bottomRowsBuffer;
  bool bottomSaved = false;
};

}  // namespace catlabel
