#include "store/name_pattern.h"

#include "platform/io/ascii_case.h"
#include "platform/io/cp437.h"
#include "platform/io/utf8.h"
#include "platform/volume/wildcard.h"

namespace catlabel {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isWildcard(char c) { return c == '*' || c == '?'; }

// The length of the character at the start: a whole UTF-8 sequence, or one
// byte of anything else.
std::size_t characterLength(std::string_view text) {
  char32_t code = 0;
  const std::size_t length = utf8Decode(text, code);
  return length == 0 ? 1 : length;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += characterLength(text.substr(at))) ++count;
  return count;
}

}  // namespace

NamePattern::NamePattern(std::string_view text) {
  const bool glob = text.find_first_of("*?") != std::string_view::npos;
  if (text.empty()) return;
  glob_ = glob ? lowerAscii(text) : "*" + lowerAscii(text) + "*";
  if (!glob) text_ = lowerAscii(text);
}

// Plain text is looked for as it is, which the glob matcher does far more
// slowly: its "*" tries every place again character by character.
bool NamePattern::matches(std::string_view name) const {
  if (text_.empty()) return !glob_.empty() && matchesLongName(glob_, name);
  if (name.size() < text_.size()) return false;
  for (std::size_t at = 0; at + text_.size() <= name.size(); ++at) {
    std::size_t matched = 0;
    while (matched < text_.size() && lowerAscii(name[at + matched]) == text_[matched]) ++matched;
    if (matched == text_.size()) return true;
  }
  return false;
}

std::vector<std::string> NamePattern::literalRuns(std::size_t minimumRun) const {
  std::vector<std::string> runs;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= glob_.size(); ++at) {
    if (at < glob_.size() && !isWildcard(glob_[at])) continue;
    const std::string_view run = std::string_view(glob_).substr(start, at - start);
    if (characterCount(run) >= minimumRun) runs.emplace_back(run);
    start = at + 1;
  }
  return runs;
}

}  // namespace catlabel
