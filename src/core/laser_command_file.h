#pragma once
// Writing CATLABEL.LSR: one record for every format row with laser commands.
#include <string>
#include <vector>

namespace catlabel {

struct Program;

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
