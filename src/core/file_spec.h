#pragma once
// The file specification of the Filespec parameter, as typed on the main
// screen or given on the command line.
#include <string>
#include <string_view>

namespace catlabel {

// A typed file specification made fit for searching: blanks in front
// removed, upper case, "*.*" when empty, name and extension cut to 8 and 3.
// A drive or a directory in it is refused.
struct FileSpecCheck {
  std::string fileSpec;
  enum class Refusal { none, drive, directory } refusal = Refusal::none;
};
FileSpecCheck normaliseFileSpec(std::string_view typed, std::string_view dirSpec);

}  // namespace catlabel
