#include "output/progress_box.h"

#include <gtest/gtest.h>

#include "catalog/catalog_fixture.h"

namespace catlabel {
namespace {

TEST(ProgressBox, ShowsTheDirectoryAndTheEntryThenClears) {
  testing::CatalogFixture fixture;
  Program& program = fixture.program;
  const Console& console = fixture.console;
  progressBox(program, ProgressMode::open, 'A', "a:", "\\GAMES", "");
  EXPECT_EQ(console.rowText(21, 29, 49), progressStopText);
  EXPECT_EQ(console.rowText(20, 5, 20), " A:\\GAMES\\      ");
  progressBox(program, ProgressMode::showName, 0, "", "", "COMMAND.COM");
  EXPECT_EQ(console.rowText(20, 6, 30), "A:\\GAMES\\COMMAND.COM     ");
  progressBox(program, ProgressMode::showName, 0, "", "", "A.B");
  EXPECT_EQ(console.rowText(20, 6, 30), "A:\\GAMES\\A.B             ");
  EXPECT_EQ(console.rowAttributes(20, 15, 15), std::string(1, static_cast<char>(Console::makeAttribute(15, 4))));

  // The root already ends in a backslash; without a drive text the letter shows.
  progressBox(program, ProgressMode::open, 'C', "", "\\", "");
  EXPECT_EQ(console.rowText(20, 6, 12), "C\\     ");

  progressBox(program, ProgressMode::remove, 0, "", "", "");
  for (int row = 17; row <= 23; ++row) {
    EXPECT_EQ(console.rowText(row, 5, 77), std::string(73, ' ')) << row;
    EXPECT_EQ(console.rowAttributes(row, 5, 77), std::string(73, static_cast<char>(Console::makeAttribute(7, 1))));
  }
}

}  // namespace
}  // namespace catlabel
