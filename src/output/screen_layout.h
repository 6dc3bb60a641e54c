#pragma once
// The listing of the Screen device: the whole drive in a box from column 15
// to column 64 on a cleared screen, which is put back when the user is done.

namespace catlabel {

struct Program;
class RunQuestions;

void printScreenListing(Program& program, RunQuestions& questions);

}  // namespace catlabel
