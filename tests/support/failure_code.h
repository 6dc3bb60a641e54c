#pragma once
// The error code an operation fails with, for tables of expected failures.
#include <functional>

#include "platform/io/io_error.h"

namespace catlabel::testing {

// The code of the IoError the operation throws; 0 when it succeeds.
inline int failureCode(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const IoError& error) {
    return error.code();
  }
  return 0;
}

}  // namespace catlabel::testing
