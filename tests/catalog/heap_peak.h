#pragma once
// Counts the bytes allocated with new in this test program, so that a test
// can see how much memory a piece of work held at its peak.
#include <cstddef>

namespace catlabel::testing {

// Starts a new peak from the bytes live now.
void resetHeapPeak();
// The most bytes live since the reset, above what was live at the reset.
std::size_t heapPeakSinceReset();

}  // namespace catlabel::testing
