#pragma once
// Writing CATLABEL.LSR: one record for every format row with laser commands.
#include <string>
#include <vector>

namespace catlabel {

struct Program;

// The string sent before a laser listing: commands 1 to 7 of the row, each
// without the blanks around it, joined in order. Command 8 follows the listing.
std::string buildLaserBefore(const Program& program, int row);

// A row is written when commands 1..7 (blanks around each removed) or command
// 8 hold something.
bool laserRowWritten(const Program& program, int row);

// The lines of CATLABEL.LSR, without line ends: per written row a header
// (row number, the format name in quotes), then its eight commands in quotes.
std::vector<std::string> laserCommandFileLines(const Program& program);

// Writes lsrFileName; the old file is replaced only once the new one is
// whole. Failures throw IoError: the laser command editor recovers itself.
void saveLaserCommands(Program& program);

}  // namespace catlabel
