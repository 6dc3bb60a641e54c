#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "platform/volume/short_names.h"
#include "platform/volume/wildcard.h"

namespace catlabel {
namespace {

// Host names and the short names they get, as one directory.
const std::map<std::string, std::string> kShortNames = {
    {"README.TXT", "README.TXT"},          // already 8.3
    {"README~1.TXT", "README~1.TXT"},      // a literal name never loses to a tail
    {"Readme.Txt", "README~2.TXT"},        // collides with README.TXT; tails go in byte order
    {"readme.txt", "README~3.TXT"},
    {"COMMAND.COM", "COMMAND.COM"},
    {"Makefile", "MAKEFILE"},              // upper-cased form is free
    {"Ab", "AB"},                          // first in byte order takes the form
    {"aB", "AB~1"},
    {"a long file name.text", "ALONGF~1.TEX"},
    {"my file.txt", "MYFILE~1.TXT"},
    {".bashrc", "BASHRC~1"},
    {"...", "_~1"},                        // a name of dots only
    {"archive.tar.gz", "ARCHIV~1.GZ"},
    {".config.old", "CONFIG~1.OLD"},
    {"UPPER.HTML", "UPPER~1.HTM"},
    {"file.", "FILE~1"},
    {"x+y.c", "X_Y~1.C"},
    {"caf\xC3\xA9.txt", "CAF__~1.TXT"},    // UTF-8 bytes always take a tail
    {"\xC3\x89T\xC3\x89", "__T__~1"},
    {"document01.txt", "DOCUME~1.TXT"},
    {"document02.txt", "DOCUME~2.TXT"},
    {"document03.txt", "DOCUME~3.TXT"},
    {"document04.txt", "DOCUME~4.TXT"},
    {"document05.txt", "DOCUME~5.TXT"},
    {"document06.txt", "DOCUME~6.TXT"},
    {"document07.txt", "DOCUME~7.TXT"},
    {"document08.txt", "DOCUME~8.TXT"},
    {"document09.txt", "DOCUME~9.TXT"},
    {"document10.txt", "DOCUM~10.TXT"},
    {"document11.txt", "DOCUM~11.TXT"},
};

TEST(ShortNamesTest, EveryHostNameGetsItsShortNameInAnyListingOrder) {
  std::vector<std::string> hostNames;
  for (const auto& [host, expected] : kShortNames) hostNames.push_back(host);
  std::mt19937 random(1234);
  for (int round = 0; round < 5; ++round) {
    std::shuffle(hostNames.begin(), hostNames.end(), random);
    std::vector<std::string> shortNames = shortNamesFor(hostNames);
    ASSERT_EQ(shortNames.size(), hostNames.size());
    for (std::size_t i = 0; i < hostNames.size(); ++i) {
      const std::string& host = hostNames[i];
      EXPECT_EQ(shortNames[i], kShortNames.at(host)) << "host name " << host << " in round " << round;
      EXPECT_TRUE(isShortName(shortNames[i])) << shortNames[i];
    }
  }
}

// Past a few dozen names the names taken are hashed instead of listed; a
// literal 8.3 name still keeps its place against the tails on either side.
TEST(ShortNamesTest, ALargeDirectoryKeepsLiteralNamesAndGivesEveryOtherNameItsOwnTail) {
  std::vector<std::string> hostNames = {"REPORT~3.TXT", "REPORT~40.TXT", "report.txt"};
  for (int number = 1; number <= 60; ++number) hostNames.push_back("report number " + std::to_string(number) + ".txt");
  const std::vector<std::string> shortNames = shortNamesFor(hostNames);
  EXPECT_EQ(shortNames[0], "REPORT~3.TXT");
  EXPECT_EQ(shortNames[2], "REPORT.TXT");
  std::set<std::string> distinct(shortNames.begin(), shortNames.end());
  EXPECT_EQ(distinct.size(), shortNames.size());
  // In byte order "REPORT~40.TXT" (too long a name) comes first and takes ~1;
  // then "report number 1.txt" ~2, and "report number 10.txt" ~4, past the literal ~3.
  EXPECT_EQ(shortNames[1], "REPORT~1.TXT");
  EXPECT_EQ(shortNames[3], "REPORT~2.TXT");
  EXPECT_EQ(shortNames[3 + 9], "REPORT~4.TXT");
  for (const std::string& name : shortNames) EXPECT_TRUE(isShortName(name)) << name;
  EXPECT_EQ(std::count(shortNames.begin(), shortNames.end(), "REPORT~4.TXT"), 1);
}

// A tail is only checked against the names that hold a "~": an upper-cased
// form that holds one is among them, so no tail takes it again.
TEST(ShortNamesTest, ATailPassesAnUpperCasedFormThatHoldsATilde) {
  const std::vector<std::string> shortNames = shortNamesFor(std::vector<std::string>{"readme~1.txt", "README.TXT", "Readme.Txt"});
  EXPECT_EQ(shortNames, (std::vector<std::string>{"README~1.TXT", "README.TXT", "README~2.TXT"}));
}

// One name's short name, worked out from the names that could meet it, is
// the one the whole directory gives it: tails that run past ~9 into names
// of five characters, literal and upper-cased names that take a tail's
// place, leading dots, long and missing extensions, bytes above 127.
TEST(ShortNamesTest, OneNameAmongTheOthersTakesTheNameTheWholeDirectoryGivesIt) {
  std::vector<std::string> hostNames = {"START-~1", "start-~2", "start~10", "START~11.TXT", ".start-home",
                                        "start home", "Start-Home", "start-home", "start-hom.e", "starting.text",
                                        "startx.tx", "start\xC3\xA9s", "s", "S~1", "other name", "OTHER~1"};
  for (int number = 0; number < 14; ++number) {
    hostNames.push_back("start-home " + std::to_string(number));
    hostNames.push_back("start-h" + std::to_string(number) + ".txt");
    hostNames.push_back("startz" + std::to_string(number));
  }
  const std::vector<std::string> all = shortNamesFor(hostNames);
  const std::vector<std::string_view> views(hostNames.begin(), hostNames.end());
  for (std::size_t i = 0; i < hostNames.size(); ++i)
    EXPECT_EQ(shortNameAmong(hostNames[i], views), all[i]) << hostNames[i];
}

TEST(ShortNamesTest, ValidNames) {
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {{"README", true},   {"COMMAND.COM", true}, {"A~1.B", true}, {"readme", false}, {"TOOLONGNA.TXT", false},
               {"A.TEXT", false},  {"A.", false},         {".A", false},   {"A.B.C", false},  {"A B", false},
               {"", false},        {"\xC9T\xC9", false}};
  for (const Case& c : cases) EXPECT_EQ(isShortName(c.name), c.valid) << c.name;
}

TEST(WildcardTest, PatternsMatchTheEightAndThreeParts) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "README", true},          {"*.*", "COMMAND.COM", true},    {"*", "README", true},
      {"*", "README.TXT", false},       {"*.txt", "README.TXT", true},   {"r?adme.*", "README.TXT", true},
      {"README?.TXT", "README.TXT", true}, {"?.TXT", "AB.TXT", false},   {"A*B.TXT", "AXYZ.TXT", true},
      {"*.T?", "README.TXT", false},    {"*.T*", "README.TXT", true},    {"COMMAND", "COMMAND.COM", false},
      {"*.EXE", "GAME.EXE", true},      {"*.EXE", "GAME.EX", false},     {"????????.???", "A", true},
  };
  for (const Case& c : cases) EXPECT_EQ(matchesShortName(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

}  // namespace
}  // namespace catlabel
