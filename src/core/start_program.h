#pragma once
// The start of the program and its end.
#include <string>
#include <string_view>

namespace catlabel {

struct Program;

// The program's entry point: builds the program state, loads the format table
// and the settings, chooses the drive and hands over to the main screen. It
// ends only by throwing EndProgram.
[[noreturn]] void startProgram(Program& program, std::string_view commandLine);

// The quit command: save the settings (step 1600), change back to the start
// drive and directory (1700), then endProgram.
[[noreturn]] void quitProgram(Program& program);

// Step 1800: grey on black, clear the screen, cursor at row 24, column 1;
// then throws EndProgram.
[[noreturn]] void endProgram(Program& program);

// Every setting's default, the format table loaded (before the settings files).
void setDefaultSettings(Program& program);

// The parameter values shown on the main screen, from the settings; the
// first parameter selected and no title yet.
void prepareParameterValues(Program& program);

// The parts of start-up that tests look at one by one.
std::string homeDirFromProgramPath(std::string_view programPath, int startDrive, std::string_view startDir);
std::string normalizedCommandLine(std::string_view commandLine);
// Sets driveSpec from the command line's first character when it names a
// drive from A up to lastDriveCode.
void applyCommandLineDrive(Program& program);

}  // namespace catlabel
