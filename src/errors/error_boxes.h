#pragma once
// The boxes the error handler shows: printer error, drive problem, write
// protection, full disk and the general error that ends the program.
#include <string_view>

namespace catlabel {

struct Program;

// The first words of the drive problem box; the title commands say it too.
inline constexpr std::string_view problemWithDriveText = "Problem with Drive ";

// The printer error box for codes 25, 27 and 68. True when the user quits
// (Q, X or Esc); any other key resumes. The screen beneath is put back.
bool showPrinterErrorBox(Program& program, int code);

// "Problem with Drive " and the drive; waits for a key.
void showDriveProblemBox(Program& program, std::string_view drive);

// "Disk in Drive " drive " is Write Protected"; waits for a key, then puts
// the screen beneath back.
void showWriteProtectBox(Program& program, std::string_view drive);

// "Disk in Drive " drive " is Full", and how to go on. True when the user
// gives the write up (Q, X or Esc); any other key tries it again. The screen
// beneath is put back either way.
bool showDiskFullBox(Program& program, std::string_view drive);

// The same three cases for a report file typed as a host path: the path
// stands on a line of its own (its end, when it is long).
void showReportFileProblemBox(Program& program, std::string_view path);
void showReportFileWriteProtectBox(Program& program, std::string_view path);
bool showReportFileFullBox(Program& program, std::string_view path);

// The settings file that start-up could not read, why, and that the
// defaults are in use; waits for a key, then puts the screen beneath back.
void showUnreadableSettingsBox(Program& program);

// "ERROR " code "IN LINE " step, in number style; waits for a key so that
// the box can be read before the program ends.
void showGeneralErrorBox(Program& program, int code, int step);

}  // namespace catlabel
