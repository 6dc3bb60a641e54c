#pragma once
// The start of the program and its end. Start-up builds the program state,
// loads the format table and the settings and chooses the drive; a front end
// (the main screen) takes over from there.
#include <string>
#include <string_view>

namespace catlabel {

struct Program;

// Steps 0 to 1420: the program state, the home directory, every default, the
// settings files and the drive named on the command line.
void startProgram(Program& program, std::string_view commandLine);

// The quit command: save the settings (step 1600), change back to the start
// drive and directory (1700), then endProgram.
[[noreturn]] void quitProgram(Program& program);

// Step 1800: grey on black, clear the screen, cursor at row 24, column 1;
// then throws EndProgram.
[[noreturn]] void endProgram(Program& program);

// Every setting's default, the format table loaded (before the settings files).
void setDefaultSettings(Program& program);

// Goes back to a start directory whose text has not been needed yet, without
// working it out; false when the way through its text is to be gone.
bool backToDeferredStart(Program& program);

// The parts of start-up that tests look at one by one.
std::string homeDirFromProgramPath(std::string_view programPath, int startDrive, std::string_view startDir);
std::string normalizedCommandLine(std::string_view commandLine);
// Sets driveSpec from the command line's first character when it names a
// drive from A up to lastDriveCode.
void applyCommandLineDrive(Program& program);

}  // namespace catlabel
