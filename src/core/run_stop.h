#pragma once
// Whether a print run goes on. The stop key of a listing and the answer at
// the screen's pause prompt set it; the walk ends as soon as it is stopped.
namespace catlabel {

enum class RunStop {
  running,  // the screen listing pauses every screenful
  nonstop,  // the screen listing goes on without pausing
  stopped,  // the user stopped the run: the walk ends, the foot is left out
};

}  // namespace catlabel
