#pragma once
// How far a listing has come: the folders and files listed so far and the
// time taken, for the progress box and the progress line of a run from the
// command line.
#include <string>

namespace catlabel {

struct Program;

// At the start of a run: nothing counted, the clock started.
void startProgressCounts(Program& program);
// "Folders: 3  Files: 1,234  Time: 0:07", the time as of now.
std::string progressCountsText(Program& program);
// True once a clock tick has passed since the counts were last shown, and
// marks them shown: the counts follow the walk at the clock's pace, however
// many entries pass meanwhile.
bool progressCountsDue(Program& program);

}  // namespace catlabel
