#pragma once
// A print run that printed but could not keep its disk in the catalogue says
// so in the message area, with the catalogue file and the cause.
namespace catlabel {

struct Program;

void showCatalogueProblem(Program& program);

}  // namespace catlabel
