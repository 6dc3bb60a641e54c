#pragma once
// The sources of a print run read from a manifest (--from FILE): one a
// line, so that a collection of any size never meets the argument limit.
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace catlabel {

struct SourceManifest {
  std::optional<std::vector<std::string>> sources;  // empty when the file cannot be read
  std::string error;                                // then: why, in one line
};

// Blank lines are passed over and a line's CR of a CRLF file is dropped;
// everything else on a line, blanks included, is the path.
std::vector<std::string> sourcesFromLines(std::istream& lines);

// The file's sources; "-" reads standard input.
SourceManifest readSourceManifest(const std::string& file);

}  // namespace catlabel
