// CATLABEL.AVY: the Avery sheet kept between runs of the program. Anything
// but a whole, consistent file reads as a fresh sheet.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/label_sheet_file.h"
#include "core/settings_fixture.h"

namespace catlabel::testing {
namespace {

struct LabelSheetFile : SettingsFixture, ::testing::Test {
  LabelSheet sheetOf(int size, std::initializer_list<int> used) {
    LabelSheet sheet;
    sheet.sheetSize = size;
    for (int position : used) sheet.usedPositions[static_cast<std::size_t>(position)] = true;
    return sheet;
  }
};

TEST_F(LabelSheetFile, AWrittenSheetReadsBack) {
  for (const LabelSheet& sheet : {sheetOf(12, {1, 2}), sheetOf(9, {5, 9}), sheetOf(0, {}), sheetOf(12, {12})}) {
    program.labels.sheet = sheet;
    program.labels.keptSheet = LabelSheet{0, {true}, {}};  // differs from every sheet above
    keepLabelSheet(program);
    EXPECT_EQ(readLabelSheet(program), sheet);
    EXPECT_EQ(program.labels.keptSheet, sheet);
  }
  program.labels.sheet = sheetOf(12, {1, 2});
  program.labels.keptSheet = LabelSheet{};
  keepLabelSheet(program);
  EXPECT_EQ(read("CATLABEL.AVY"), " 12 \r\n 1  1  0  0  0  0  0  0  0  0  0  0 \r\n");
}

TEST_F(LabelSheetFile, AnythingButAWholeSheetIsAFreshOne) {
  const char* damaged[] = {
      "",                                                  // empty
      " 12 \r\n",                                          // short: no flags
      " 12 \r\n 1  1  0  0  0  0  0  0  0  0  0 \r\n",     // 11 flags
      " 12 \r\n 1  x  0  0  0  0  0  0  0  0  0  0 \r\n",  // not a number
      " 7 \r\n 0  0  0  0  0  0  0  0  0  0  0  0 \r\n",   // no such sheet
      " 12 \r\n 1  2  0  0  0  0  0  0  0  0  0  0 \r\n",  // a flag is 0 or 1
      " 9 \r\n 0  0  0  0  0  0  0  0  0  1  0  0 \r\n",   // position 10 of a 9-position sheet
      " 0 \r\n 1  0  0  0  0  0  0  0  0  0  0  0 \r\n",   // used positions without a sheet
      " 12 \r\n 1  1  0  0  0  0  0  0  0  0  0  0  1 \r\n",  // a flag too many
      " 4294967308 \r\n 0  0  0  0  0  0  0  0  0  0  0  0 \r\n",  // 12 in 32 bits, but too large
      "\x01\x02\xFF garbage",
  };
  for (const char* content : damaged) {
    write("CATLABEL.AVY", content);
    EXPECT_EQ(readLabelSheet(program), LabelSheet{}) << content;
  }
  std::filesystem::remove(hostFile("CATLABEL.AVY"));
  EXPECT_EQ(readLabelSheet(program), LabelSheet{});
  // A file written by hand, with blank lines after it, is still read.
  write("CATLABEL.AVY", "9\n0 1 0 0 0 0 0 0 0 0 0 0\n\n");
  EXPECT_EQ(readLabelSheet(program), sheetOf(9, {2}));
  EXPECT_TRUE(console.snapshots.empty());  // never a box
}

// Written only on a change; a failure keeps the old file and says nothing.
TEST_F(LabelSheetFile, WrittenOnlyWhenChangedAndQuietWhenItCannotBe) {
  write("CATLABEL.AVY", "left alone");
  program.labels.sheet = program.labels.keptSheet = sheetOf(12, {3});
  keepLabelSheet(program);
  EXPECT_EQ(read("CATLABEL.AVY"), "left alone");

  program.state.homeDir = "Q:\\";  // no such drive
  program.labels.sheet = sheetOf(12, {3, 4});
  EXPECT_NO_THROW(keepLabelSheet(program));
  EXPECT_EQ(program.labels.keptSheet, sheetOf(12, {3}));  // tried again at the next change
  EXPECT_EQ(read("CATLABEL.AVY"), "left alone");
  EXPECT_TRUE(console.snapshots.empty());
}

}  // namespace
}  // namespace catlabel::testing
