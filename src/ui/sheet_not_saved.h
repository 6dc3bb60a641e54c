#pragma once
// The box that says the used positions of the Avery sheet could not be kept
// in CATLABEL.AVY, after the command whose save failed; otherwise the next
// start would offer them again.
namespace catlabel {

struct Program;

// Shows the box and waits for a key when the last save of the sheet failed.
void showSheetNotSaved(Program& program);

}  // namespace catlabel
