// The command line of a print run over a collection.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace catlabel {
namespace {

using Arguments = std::vector<std::string>;

TEST(CollectionOptions, ReadWithPrint) {
  const ParsedCommandLine parsed = parseCommandLine(
      {"--print", "--from=-", "--jobs", "0", "--results", "r.jsonl", "--skip-catalogued", "--device", "disk"});
  ASSERT_TRUE(parsed.commandLine) << parsed.error;
  EXPECT_EQ(parsed.commandLine->collection, (CollectionRun{"-", 0, "r.jsonl", true}));
  EXPECT_TRUE(parsed.commandLine->arguments.empty());
  const ParsedCommandLine plain = parseCommandLine({"--print", "A"});
  ASSERT_TRUE(plain.commandLine);
  EXPECT_EQ(plain.commandLine->collection, CollectionRun{});
}

TEST(CollectionOptions, WrongOnes) {
  const struct {
    Arguments arguments;
    std::string error;
  } cases[] = {
      {{"--from", "list.txt", "A"}, "catlabel: option '--from' needs --print"},
      {{"--disks", "--skip-catalogued"}, "catlabel: option '--skip-catalogued' needs --print"},
      {{"--print", "--from", "list.txt", "A"}, "catlabel: --from takes the place of SOURCE: 'A'"},
      {{"--print", "--jobs", "-1", "A"},
       "catlabel: --jobs needs a number of worker processes, 0 for one per core: '-1'"},
      {{"--print", "--jobs", "99999", "A"},
       "catlabel: --jobs needs a number of worker processes, 0 for one per core: '99999'"},
      {{"--print", "--results=", "A"}, "catlabel: --results needs a file name"},
      {{"--print", "--skip-catalogued=yes", "A"}, "catlabel: option '--skip-catalogued' takes no value"},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = parseCommandLine(c.arguments);
    EXPECT_FALSE(parsed.commandLine) << c.error;
    EXPECT_EQ(parsed.error, c.error);
  }
}

}  // namespace
}  // namespace catlabel
