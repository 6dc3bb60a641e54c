#pragma once
// The print run: one listing of the Disk Drive in the chosen format to the
// chosen output device, from the drive checks to the end of the device.
#include <string_view>

#include "ui/message_box.h"

namespace catlabel {

struct Program;

inline constexpr std::string_view driveWordText = "Drive ";
inline constexpr std::string_view driveNotFoundText = ": Not Found";
inline constexpr std::string_view restartText = "Press Any Key to Restart";
inline constexpr std::string_view driveWasNotFoundText = " was not found";
inline constexpr std::string_view continueText = pressAnyKeyText;

namespace runStep {
inline constexpr int preparation = 4000;
inline constexpr int selectDrive = 4200;
inline constexpr int rootDirectory = 4300;
inline constexpr int freeSpace = 4400;
inline constexpr int listing = 4500;
inline constexpr int reportFile = 4600;
}  // namespace runStep

// Returns when the listing is complete, stopped or abandoned; a run that
// could not reach its drive ends with the main screen drawn afresh.
void printRun(Program& program);

// The printer devices are not part of the program yet: the key is refused.
void printerDevicesNotAvailable(Program& program);

}  // namespace catlabel
