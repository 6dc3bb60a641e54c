#pragma once
// The listing of a printer device: the device's before-strings, the head and
// foot of the format's family (bordered list, page or label) with the walk
// between them, the after-strings, all one job on the printer channel.
namespace catlabel {

struct Program;
class RunQuestions;

void printPrinterListing(Program& program, RunQuestions& questions);

}  // namespace catlabel
