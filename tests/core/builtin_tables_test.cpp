#include "core/builtin_tables.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

TEST(BuiltinTables, EveryKeyMarkLiesOverItsLetterInTheMenu) {
  for (const builtin::KeyMarkRow& mark : builtin::keyMarks) {
    const std::string_view line = builtin::commandMenu[mark.rowOffset];
    ASSERT_LT(mark.columnOffset, static_cast<int>(line.size())) << mark.letter;
    EXPECT_EQ(line[mark.columnOffset], mark.letter) << line;
  }
}

TEST(BuiltinTables, BorderStyleNamesShowTheirOwnSeparatorCharacters) {
  using namespace builtin::borderRow;
  for (int style = 1; style <= builtin::borderStyleCount; ++style) {
    const std::string_view name = builtin::borderTypeNames[style];
    ASSERT_EQ(name.size(), 12u) << style;
    if (style == 4) continue;  // NONE draws blanks and names none
    const std::string expected = {builtin::borderChar(separatorLeft, style), builtin::borderChar(separatorLine, style),
                                  builtin::borderChar(separatorLine, style), builtin::borderChar(separatorLine, style),
                                  builtin::borderChar(separatorRight, style)};
    EXPECT_EQ(name.substr(7), expected) << style;
  }
}

TEST(BuiltinTables, BorderCornersOfEachStyle) {
  using namespace builtin::borderRow;
  struct Case {
    int style;
    int topLeft, topRight, bottomRight, bottomLeft, side, cutLeft;
  };
  const Case cases[] = {{1, 201, 187, 188, 200, 186, 199}, {2, 218, 191, 217, 192, 179, 195},
                        {3, 45, 45, 45, 45, 124, 45},     {4, 32, 32, 32, 32, 32, 32},
                        {5, 201, 187, 188, 200, 186, 199}};
  auto code = [](int row, int style) { return static_cast<unsigned char>(builtin::borderChar(row, style)); };
  for (const Case& c : cases) {
    EXPECT_EQ(code(topLeft, c.style), c.topLeft) << c.style;
    EXPECT_EQ(code(topRight, c.style), c.topRight) << c.style;
    EXPECT_EQ(code(bottomRight, c.style), c.bottomRight) << c.style;
    EXPECT_EQ(code(bottomLeft, c.style), c.bottomLeft) << c.style;
    EXPECT_EQ(code(side, c.style), c.side) << c.style;
    EXPECT_EQ(code(cutMarkLeft, c.style), c.cutLeft) << c.style;
  }
  EXPECT_EQ(builtin::borderChar(0, 2), ' ');
  EXPECT_EQ(builtin::borderChar(12, 2), ' ');
  EXPECT_EQ(builtin::borderChar(1, 6), ' ');
}

TEST(BuiltinTables, FillCopiesTheMainScreenTablesIntoTheState) {
  ProgramState state;
  builtin::fillBuiltinTables(state);
  EXPECT_EQ(state.versionText, "2.50   4/ 4/92");
  for (int number = 1; number <= parameterCount; ++number)
    EXPECT_FALSE(state.parameterName(parameterFromNumber(number)).empty()) << number;
  EXPECT_EQ(state.parameterNames[9], "Title for List");
  EXPECT_EQ(state.commandMenu[4], "T - LPT :");
  EXPECT_EQ(state.keyMarks[1].letter, "a");
  EXPECT_EQ(state.keyMarks[10].columnOffset, 13);
  EXPECT_EQ(state.yesNoText[1], "No ");
}

}  // namespace
}  // namespace catlabel
