#pragma once
// After a print run whose LPT1 had no printer (CUPS has no default
// destination), the main screen says where the listing went instead.

namespace catlabel {

struct Program;

// A message box naming the file, cleared like the others at the next turn
// after three seconds or a key; nothing when the run printed elsewhere.
void showDefaultFileNotice(Program& program);

}  // namespace catlabel
