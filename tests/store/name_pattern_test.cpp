// What --find matches: a glob over the whole name, or text anywhere in it,
// with case ignored, and the literal runs that the trigram index narrows by.
#include <gtest/gtest.h>

#include "store/name_pattern.h"

namespace catlabel {
namespace {

struct MatchCase {
  const char* pattern;
  const char* name;
  bool matches;
};

TEST(NamePattern, GlobsMatchTheWholeNameAndTextMatchesAnywhere) {
  const MatchCase cases[] = {
      {"*.doc", "report.doc", true},        {"*.doc", "REPORT.DOC", true},
      {"*.doc", "report.docx", false},      {"chap?1*", "chap01.txt", true},
      {"chap?1*", "chap1.txt", false},      {"chap?1*", "mychap01", false},
      {"port", "REPORT.DOC", true},         {"PORT", "report.doc", true},
      {"report.doc", "old report.doc", true},  // plain text: anywhere
      {"*a*b*c", "xaxbxbxc", true},         {"*a*b*c", "xaxbxbx", false},
      {"?", "\xC3\xA9", true},              // one character of UTF-8, two bytes
      {"??", "\xC3\xA9", false},            {"caf?", "caf\xC3\xA9", true},
      {"*", "", true},                      {"x", "", false},
      {"DOC", "report.doc", true},          {"reports", "report", false},  // text at the end, or past it
  };
  for (const MatchCase& c : cases)
    EXPECT_EQ(NamePattern(c.pattern).matches(c.name), c.matches) << c.pattern << " on " << c.name;
}

TEST(NamePattern, NothingMatchesAnEmptyPattern) {
  EXPECT_TRUE(NamePattern("").empty());
  EXPECT_FALSE(NamePattern("").matches("anything"));
}

TEST(NamePattern, LiteralRunsAreTheTextBetweenWildcardsInLowerCase) {
  EXPECT_EQ(NamePattern("Chap?1*.DOC").literalRuns(3), (std::vector<std::string>{"chap", ".doc"}));
  EXPECT_EQ(NamePattern("Report").literalRuns(3), (std::vector<std::string>{"report"}));
  // Too short to narrow by: the search reads every name.
  EXPECT_TRUE(NamePattern("*.c").literalRuns(3).empty());
  // Counted in characters, not bytes.
  EXPECT_TRUE(NamePattern("\xC3\xA9\xC3\xA9").literalRuns(3).empty());
}

}  // namespace
}  // namespace catlabel
