#pragma once
// Text files as the program writes and reads them: lines ended by CR LF.
#include <initializer_list>
#include <string>
#include <vector>

namespace catlabel::testing {

// Lines joined with CR LF, each line ended.
inline std::string crlfLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The lines without their CR LF. Anything after the last CR LF is kept as a
// line marked "(no CR LF) ", so that a missing line end shows in a diff.
inline std::vector<std::string> crlfLinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back("(no CR LF) " + text.substr(start));
  return lines;
}

}  // namespace catlabel::testing
