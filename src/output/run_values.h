#pragma once
// The run values of one print run, shared by the listing, the label placer
// and the printer frames.
#include <string>

namespace catlabel {

struct RunValues {
  std::string modeText;
  int totalFiles = 0;
  std::string quitFlag;
};

}  // namespace catlabel
