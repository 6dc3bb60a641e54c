#pragma once
// Host failures (errno values) as the system's error codes.
#include <string>

namespace catlabel {

// ENOENT is "file not found" on the last component of a path and "path not
// found" on a directory component, hence the flag.
int errorCodeFor(int hostErrno, bool onDirectoryComponent = false);
[[noreturn]] void throwHostError(int hostErrno, const std::string& detail, bool onDirectoryComponent = false);

}  // namespace catlabel
