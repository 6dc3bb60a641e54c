#pragma once
// What the program calls itself: its name, its version and how its messages
// to standard error begin. Every layer and catlabel-pdf may use it.
namespace catlabel {

inline constexpr const char* programName = "CATLABEL";
// The version shown on the main screen and by --version.
inline constexpr const char* catlabelVersionText = "2.50   4/ 4/92";
// What starts every message the program writes to standard error.
inline constexpr const char* diagnosticPrefix = "catlabel: ";

}  // namespace catlabel
