#pragma once
// The one exception of the program: a file, disk or printer operation failed
// with one of the system's error codes. The error handler decides what follows.
#include <stdexcept>
#include <string>

namespace catlabel {

namespace errorCode {
inline constexpr int overflow = 6;
inline constexpr int typeMismatch = 13;  // text where a number belongs
inline constexpr int deviceFault = 25;
inline constexpr int outOfPaper = 27;
inline constexpr int fileNotFound = 53;
inline constexpr int deviceIoError = 57;
inline constexpr int diskFull = 61;
inline constexpr int inputPastEnd = 62;
inline constexpr int badFileName = 64;
inline constexpr int deviceUnavailable = 68;
inline constexpr int permissionDenied = 70;
inline constexpr int diskNotReady = 71;
inline constexpr int pathNotFound = 76;
}  // namespace errorCode

class IoError : public std::runtime_error {
 public:
  explicit IoError(int code, const std::string& detail = {}, const std::string& cause = {})
      : std::runtime_error("error " + std::to_string(code) + (detail.empty() ? "" : ": " + detail)),
        code_(code),
        detail_(detail),
        cause_(cause) {}
  int code() const { return code_; }
  // What failed, as the host said it (a path and the reason); may be empty.
  const std::string& detail() const { return detail_; }
  // Why, in the user's words ("queue office is paused"), for a line under
  // the printer error box; empty when the box alone says enough.
  const std::string& cause() const { return cause_; }

 private:
  int code_;
  std::string detail_;
  std::string cause_;
};

}  // namespace catlabel
