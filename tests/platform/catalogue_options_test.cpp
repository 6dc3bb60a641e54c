// The catalogue's options on the command line: the questions, one at a
// time and without a SOURCE; --disk only with --export; --no-record and
// --catalogue beside the runs on the full screen and with --print.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace catlabel {
namespace {

using Arguments = std::vector<std::string>;

// A query holds the question's option with its dashes, then its value, or an empty text where the
// option takes none, then the disk number. --disk is not a question itself: "--disk 3 --export
// csv" becomes {"--export", "csv", 3}.
TEST(CatalogueOptions, QuestionsToTheCatalogue) {
  struct Case {
    Arguments arguments;
    CatalogueQuery query;
  };
  const Case cases[] = {
      {{"--find", "*.doc"}, {"--find", "*.doc", std::nullopt}},
      {{"--find=chap?1*", "--catalogue", "/tmp/c.sqlite"}, {"--find", "chap?1*", std::nullopt}},
      {{"--disks"}, {"--disks", "", std::nullopt}},
      {{"--duplicates"}, {"--duplicates", "", std::nullopt}},
      {{"--forget", "12"}, {"--forget", "12", std::nullopt}},
      {{"--disk", "3", "--export", "csv"}, {"--export", "csv", 3}},
      {{"--export=jsonl"}, {"--export", "jsonl", std::nullopt}},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = parseCommandLine(c.arguments);
    // ASSERT rather than EXPECT, because the checks below dereference the optional.
    ASSERT_TRUE(parsed.commandLine) << c.arguments[0] << ": " << parsed.error;
    EXPECT_EQ(parsed.commandLine->action, CommandAction::query);
    EXPECT_EQ(parsed.commandLine->query, c.query) << c.arguments[0];
  }
  // The path is not part of CatalogueQuery, so the row above that passes --catalogue cannot show
  // where it went.
  EXPECT_EQ(parseCommandLine({"--disks", "--catalogue", "/x/c.sqlite"}).commandLine->catalogue, "/x/c.sqlite");
}

TEST(CatalogueOptions, RecordingChoicesGoWithBothFrontEnds) {
  const ParsedCommandLine screen = parseCommandLine({"--no-record", "A"});
  ASSERT_TRUE(screen.commandLine);
  EXPECT_EQ(screen.commandLine->action, CommandAction::run);
  EXPECT_FALSE(screen.commandLine->record);
  // Naming another catalogue leaves recording on; of the two runs here, the one with --no-record
  // turns it off.
  const ParsedCommandLine batch = parseCommandLine({"--print", "--catalogue", "/c.sqlite", "/srv/disk"});
  ASSERT_TRUE(batch.commandLine);
  EXPECT_TRUE(batch.commandLine->record);
  EXPECT_EQ(batch.commandLine->catalogue, "/c.sqlite");
}

TEST(CatalogueOptions, WrongQuestionsAreRefused) {
  // The refusals cover missing and empty values, two questions at once, a question beside a SOURCE
  // or a run's option, numbers that are not positive, and --disk without --export.
  const Arguments cases[] = {
      {"--find"},
      {"--find", ""},
      {"--find", "x", "--disks"},
      {"--find", "x", "A"},
      {"--find", "x", "--print", "A"},
      {"--find", "x", "--device", "disk"},
      {"--forget", "three"},
      {"--forget", "0"},
      {"--export", "xml"},
      {"--disk", "2", "--find", "x"},
      {"--disk", "2"},
      {"--disk", "-1", "--export", "csv"},
      {"--disks=yes"},
      {"--catalogue", ""},
  };
  for (const Arguments& arguments : cases) {
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    // A row such as {"--find"} has no second argument to print.
    EXPECT_FALSE(parsed.commandLine) << arguments[0] << " " << (arguments.size() > 1 ? arguments[1] : "");
    // With start position 0, rfind can match at the front alone, so this is a test for the prefix.
    EXPECT_EQ(parsed.error.rfind("catlabel: ", 0), 0u) << parsed.error;
  }
}

}  // namespace
}  // namespace catlabel
