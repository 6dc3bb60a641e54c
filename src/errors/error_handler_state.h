#pragma once
// The little state the error handler keeps between calls.
#include <string>

namespace catlabel {

struct ErrorHandlerState {
  long printerWaitStart = 0;
  int printerTimeout = 10;
  std::string reportFileName;
};

}  // namespace catlabel
