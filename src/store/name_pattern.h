#pragma once
// What --find and the Find screen look for: a glob ("*.doc", "chap?1*")
// that must match the whole name, or plain text found anywhere in it. Case
// is ignored for ASCII letters; "?" is one character of UTF-8 text.
#include <string>
#include <string_view>
#include <vector>

namespace catlabel {

class NamePattern {
 public:
  explicit NamePattern(std::string_view text);

  bool matches(std::string_view name) const;
  // The runs of literal characters that every match holds, for an index to
  // narrow the search; those shorter than minimumRun characters are left out.
  std::vector<std::string> literalRuns(std::size_t minimumRun) const;
  bool empty() const { return glob_.empty(); }

 private:
  std::string glob_;  // lower case; plain text becomes "*text*"
  std::string text_;  // plain text, in lower case, found by a plain search; empty for a glob
};

}  // namespace catlabel
