#pragma once
// The listing of a printer device: the device's before-strings, the head and
// foot of the format's family (bordered list, page or label) with the walk
// between them, the after-strings, all one job on the printer channel.
#include "core/text_columns.h"

namespace catlabel {

struct Program;

void printPrinterListing(Program& program);

// The three families. Each returns false when the user stopped the walk:
// the foot is then left out.
bool printBorderedFrame(Program& program, TextColumns& out);
bool printPageFrame(Program& program, TextColumns& out);
bool printLabelFrame(Program& program, TextColumns& out);

}  // namespace catlabel
