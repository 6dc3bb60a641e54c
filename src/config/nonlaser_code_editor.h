#pragma once
// The screen on which the four non-laser printer code lists are typed.
namespace catlabel {

struct Program;

// Runs until F10 or Esc; the lists and the strings built from them change in
// place.
void runNonLaserCodeEditor(Program& program);

}  // namespace catlabel
