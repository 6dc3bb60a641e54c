// A damaged archive of a packed kind says so in the listing, in the place of
// the members it could not give; a damaged archive of the other kinds ends
// its members in silence, as it always has. The walk goes on after either.
#include <gtest/gtest.h>

#include "output/print_run_fixture.h"
#include "support/disk_images.h"
#include "support/shell_commands.h"

namespace catlabel::testing {
namespace {

class DamagedArchiveReport : public ::testing::Test, protected PrintRunFixture {};

TEST_F(DamagedArchiveReport, APackedArchiveCutShortGetsItsLineAndTheOthersStaySilent) {
  if (!toolAvailable("tar") || !toolAvailable("zip")) GTEST_SKIP() << "tar or zip is not installed";
  std::string numbers;
  for (int i = 0; i < 20000; ++i) numbers += std::to_string(i * 7919) + "\n";
  TempDir work;
  work.file("FIRST.TXT", "first\n");
  work.file("BIG.DAT", numbers);
  ASSERT_TRUE(runUtc(work.path(), "tar -czf T.TGZ FIRST.TXT BIG.DAT && zip -q T.ZIP FIRST.TXT BIG.DAT"));
  const std::string tgz = readHostFile(work / "T.TGZ"), zip = readHostFile(work / "T.ZIP");
  file("CUT.TGZ", tgz.substr(0, tgz.size() / 2));
  file("CUT.ZIP", zip.substr(0, zip.size() / 2));
  file("WHOLE.TGZ", tgz);
  file("ZLAST.TXT", "after\n");
  settings.listArchives = true;
  settings.sortKey = SortKey::name;
  diskRun();
  const std::vector<std::string> report = lines("CATLABEL.TXT");
  // The cut tar gives the headers it still holds, then the line; the cut
  // ZIP, whose directory is at its end, gives no member and no line; the
  // whole tar both members; and the walk goes on.
  const auto at = std::find_if(report.begin(), report.end(),
                               [](const std::string& line) { return line.starts_with("    CUT     .TGZ"); });
  ASSERT_NE(at, report.end());
  std::vector<std::string> shown;
  for (auto line = at; line != report.end() && shown.size() < 9; ++line) shown.push_back(line->substr(0, 16));
  EXPECT_EQ(shown, (std::vector<std::string>{"    CUT     .TGZ", "    first   .txt", "    big     .dat",
                                             "    ** This arch", "    CUT     .ZIP", "    WHOLE   .TGZ",
                                             "    first   .txt", "    big     .dat", "    ZLAST   .TXT"}));
  EXPECT_EQ(std::count(report.begin(), report.end(), "    ** This archive could not be read **"), 1);
}

}  // namespace
}  // namespace catlabel::testing
