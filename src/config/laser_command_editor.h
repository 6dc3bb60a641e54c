#pragma once
// The screen on which the eight laser commands of every format size are
// typed, with the pass buffer, the default set and the save to CATLABEL.LSR.
namespace catlabel {

struct Program;

// Opens on the current format and runs until F10; the size shown then stays
// the current format.
void runLaserCommandEditor(Program& program);

}  // namespace catlabel
