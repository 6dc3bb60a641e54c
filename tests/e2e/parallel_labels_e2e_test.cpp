// Avery runs side by side on one settings folder: each label goes to a
// position of its own, CATLABEL.AVY records exactly the positions printed,
// and the runs that find the sheet full start a new one. A sheet that
// cannot be saved fails the run with a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "e2e/parallel_runs.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

using testing::readHostFile;
using testing::TempDir;

// Format 3 is a 5196 label: 3 across by 3 down, its margins 0, 45 and 91 by
// column and 10, 34 and 58 by row.
int positionOf(const std::string& stream) {
  static const std::regex command("\x1B&a([0-9]+)l([0-9]+)R");
  std::smatch found;
  if (!std::regex_search(stream, found, command)) return 0;
  const int columns[] = {0, 45, 91}, rows[] = {10, 34, 58};
  const int column = static_cast<int>(std::find(columns, columns + 3, std::stoi(found[1])) - columns);
  const int row = static_cast<int>(std::find(rows, rows + 3, std::stoi(found[2])) - rows);
  return column < 3 && row < 3 ? row * 3 + column + 1 : 0;
}

struct SheetRuns {
  TempDir temp;
  std::string home = temp.dir("home"), source = temp.dir("source");
  SheetRuns() { temp.file("source/README.TXT", "hello"); }

  std::vector<RunEnd> run(int count) {
    std::vector<ParallelRun> runs;
    for (int index = 0; index < count; ++index)
      runs.push_back({{"--print", "--home", home, "--device", "avery", "--format", "3", "--port",
                       "LPT1=" + port(index), source}});
    return runSideBySide(temp.path(), runs);
  }
  std::string port(int index) const { return temp / ("label" + std::to_string(index) + ".prn"); }
  std::vector<int> positions(int count) const {
    std::vector<int> taken;
    for (int index = 0; index < count; ++index) taken.push_back(positionOf(readHostFile(port(index))));
    std::sort(taken.begin(), taken.end());
    return taken;
  }
  std::string errors(int count) const {
    std::string all;
    for (int index = 0; index < count; ++index) all += readHostFile(temp / ("err." + std::to_string(index)));
    return all;
  }
  std::string sheetFile() const { return readHostFile(home + "/CATLABEL.AVY"); }
};

TEST(ParallelLabels, EightRunsAtOnceTakeEightPositionsEveryTime) {
  for (int trial = 1; trial <= 20; ++trial) {
    SheetRuns sheet;
    for (const RunEnd& end : sheet.run(8)) ASSERT_EQ(end.status, 0) << sheet.errors(8);
    EXPECT_EQ(sheet.positions(8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "trial " << trial;
    EXPECT_EQ(sheet.sheetFile(), " 9 \r\n 1  1  1  1  1  1  1  1  0  0  0  0 \r\n") << "trial " << trial;
  }
}

// Nine labels fill the sheet, which the ninth run ejects; the last three
// start the next sheet.
TEST(ParallelLabels, RunsThatFindTheSheetFullStartANewOne) {
  SheetRuns sheet;
  for (const RunEnd& end : sheet.run(12)) ASSERT_EQ(end.status, 0) << sheet.errors(12);
  EXPECT_EQ(sheet.positions(12), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(sheet.sheetFile(), " 9 \r\n 1  1  1  0  0  0  0  0  0  0  0  0 \r\n");
}

// CATLABEL.AVY stands as a folder, so that the save fails even for root.
TEST(ParallelLabels, ASheetThatCannotBeSavedFailsTheRunWithALine) {
  SheetRuns sheet;
  sheet.temp.dir("home/CATLABEL.AVY");
  const std::vector<RunEnd> ends = sheet.run(1);
  EXPECT_EQ(ends[0].status, 1);
  EXPECT_EQ(positionOf(readHostFile(sheet.port(0))), 1);  // the label is printed all the same
  EXPECT_TRUE(sheet.errors(1).starts_with("catlabel: " + sheet.source +
                                          ": the used label positions cannot be saved in CATLABEL.AVY: "))
      << sheet.errors(1);
}

}  // namespace
}  // namespace catlabel::e2e
