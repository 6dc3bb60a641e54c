#pragma once
// An option that only a print run takes (catlabel --print), as the command
// line gave it; what its value means is the print run's business.
#include <string>

namespace catlabel {

struct RunOption {
  std::string name;   // such as "--device"
  std::string value;  // empty for an option without a value
  bool operator==(const RunOption&) const = default;
};

}  // namespace catlabel
