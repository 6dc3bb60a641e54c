#pragma once
// What a printer device sends before and after a listing, by the device
// table: the non-laser codes of a compressed format, the laser commands of
// the format, or the label placer's strings.
#include "core/text_columns.h"

namespace catlabel {

struct Program;
class RunQuestions;

// Before the head of the listing. False when the label placer's set-up was
// cancelled: nothing more is printed.
bool startDevice(Program& program, TextColumns& out, RunQuestions& questions);
// After the foot of a listing that was not stopped.
void endDevice(Program& program, TextColumns& out);

}  // namespace catlabel
