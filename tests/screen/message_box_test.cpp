#include "screen/message_box.h"

#include <gtest/gtest.h>

#include "platform/console/memory_console.h"

namespace catlabel {
namespace {

TEST(MessageBox, FillsGreyOnRedAndDarkensTheShadowKeepingItsCharacters) {
  MemoryConsole console;
  console.fillRect(1, 1, 25, 80, Console::makeAttribute(7, 1), '.');
  messageBox(console, 19, 22, 21, 53);
  const int box = Console::makeAttribute(7, 4), shadow = Console::makeAttribute(7, 0),
            screen = Console::makeAttribute(7, 1);
  for (int row = 18; row <= 23; ++row)
    for (int column = 20; column <= 57; ++column) {
      const bool inBox = row >= 19 && row <= 21 && column >= 22 && column <= 53;
      const bool inShadow = (row >= 20 && row <= 21 && (column == 54 || column == 55)) ||
                            (row == 22 && column >= 24 && column <= 55);
      const Cell& cell = console.cell(row, column);
      EXPECT_EQ(cell.attribute, inBox ? box : inShadow ? shadow : screen) << row << "," << column;
      EXPECT_EQ(cell.character, inBox ? ' ' : '.') << row << "," << column;
    }
}

}  // namespace
}  // namespace catlabel
