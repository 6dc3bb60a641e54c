#pragma once
// The print run: one listing of the Disk Drive in the chosen format to the
// chosen output device, from the drive checks to the end of the device.
#include <string_view>

#include "screen/message_box.h"

namespace catlabel {

struct Program;
class RunQuestions;

inline constexpr std::string_view driveWordText = "Drive ";
inline constexpr std::string_view driveNotFoundText = ": Not Found";
inline constexpr std::string_view restartText = "Press Any Key to Restart";
inline constexpr std::string_view continueText = pressAnyKeyText;

// Returns when the listing is complete, stopped or abandoned; a run that
// could not reach its drive ends with the main screen drawn afresh. What the
// run asks goes to the questions of the front end that started it.
void printRun(Program& program, RunQuestions& questions);

}  // namespace catlabel
