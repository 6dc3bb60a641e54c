/*
 * Exercises the Console interface through MemoryConsole, which keeps its screen, keys, sounds and
 * clock where a test can read them. Drawing tests write cells and read them back with cell and
 * rowText. Key tests queue input beforehand, either as typed-ahead keys, which a waitKey discards,
 * or as a script, which it reads. Time tests start the clock at a chosen second and let polls and
 * waits move it on.
 */
#include <gtest/gtest.h>

#include "platform/console/memory_console.h"

namespace catlabel {
namespace {

// The low four bits hold the foreground, the background counts 16 times, and a foreground of 16 or
// more adds 128 for blinking. So 4 on 1 is 4 + 16 = 20, and 17 on 0 is 1 + 128 = 129.
TEST(ConsoleAttributes, MakeAttributePacksBlinkForegroundAndBackground) {
  struct Case { int foreground, background, attribute; };
  for (const Case& c : {Case{4, 1, 20}, Case{7, 4, 71}, Case{0, 1, 16}, Case{14, 4, 78}, Case{17, 0, 129}})
    EXPECT_EQ(Console::makeAttribute(c.foreground, c.background), c.attribute) << c.foreground << "," << c.background;
}

TEST(ConsoleDrawing, WriteAttrWithMinusOneKeepsTheColours) {
  MemoryConsole console;
  console.fillRect(3, 76, 3, 77, Console::makeAttribute(4, 1), 'x');
  console.locate(3, 76);
  console.writeAttr("AB", Console::keepAttribute);
  EXPECT_EQ(console.rowText(3, 76, 77), "AB");
  EXPECT_EQ(console.cell(3, 76).attribute, 20);
  EXPECT_EQ(console.cell(3, 77).attribute, 20);
  // writeAttr leaves the cursor where locate put it, unlike printText.
  EXPECT_EQ(console.cursorColumn(), 76);
}

TEST(ConsoleDrawing, RestoreRectGivesBackExactlyWhatWasSaved) {
  MemoryConsole console;
  for (int row = 1; row <= 25; ++row) {
    console.locate(row, 1);
    // Every row gets its own letter and attribute, row 5 for instance 'F' in attribute 5, so a row
    // restored to the wrong place shows up.
    console.writeAttr(std::string(80, static_cast<char>('A' + row)), row);
  }
  SavedRect saved = console.saveRect(5, 10, 8, 30);
  console.fillRect(1, 1, 25, 80, 0x4F, '#');
  console.restoreRect(saved);
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      // Both corners belong to the rectangle: rows 5 to 8 and columns 10 to 30, which is 4 by 21
      // cells.
      bool inside = row >= 5 && row <= 8 && column >= 10 && column <= 30;
      EXPECT_EQ(console.cell(row, column), inside ? (Cell{static_cast<std::uint8_t>('A' + row), static_cast<std::uint8_t>(row)})
                                                 : (Cell{'#', 0x4F}));
    }
}

TEST(ConsoleText, PrintTextWrapsAndScrollsAtTheBottomRow) {
  MemoryConsole console;
  console.setColour(7, 1);
  console.clearScreen();
  console.locate(1, 1);
  console.printText("top", true);
  console.locate(25, 79);
  // x and y fill columns 79 and 80 of the last row; z then needs a new row, so the screen scrolls,
  // "xy" moves up to row 24 and z lands at row 25, column 1.
  console.printText("xyz");
  EXPECT_EQ(console.rowText(24, 79, 80), "xy");
  EXPECT_EQ(console.rowText(25, 1, 1), "z");
  EXPECT_EQ(console.rowText(1, 1, 3), "   ");  // "top" scrolled away
  console.locate(10, 1);
  // A number is followed by a space and a positive one also starts with a space, hence "-1 " and "
  // 5 " side by side. The true on the second call moves the cursor to the next row.
  console.printNumber(-1);
  console.printNumber(5, true);
  EXPECT_EQ(console.rowText(10, 1, 6), "-1  5 ");
  EXPECT_EQ(console.cursorRow(), 11);
}

TEST(ConsoleKeys, InsertFlipsTheToggleAndIsDelivered) {
  MemoryConsole console;
  console.script({keys::insert, keys::right, keys::ctrl('B'), keys::insert});
  EXPECT_FALSE(console.insertState());
  EXPECT_EQ(console.pollKey(), keys::insert);
  EXPECT_TRUE(console.insertState());
  // The length is given because the key's text starts with a zero byte, which would otherwise end
  // the string at once.
  EXPECT_EQ(console.pollKey(), std::string("\0M", 2));
  EXPECT_EQ(console.pollKey(), "\x02");
  // waitKey reports an extended key as its negated scan code, 82 for Insert; this second press
  // turns the toggle off again.
  EXPECT_EQ(console.waitKey(), -82);
  EXPECT_FALSE(console.insertState());
  EXPECT_EQ(console.pollKey(), "");
}

TEST(ConsoleKeys, WaitKeyDiscardsTypedAheadKeys) {
  MemoryConsole console;
  console.typeAhead("x");
  console.script("y");
  EXPECT_EQ(console.waitKey(), 'y');
  EXPECT_EQ(console.keysLeft(), 0u);
  // With typed-ahead and scripted keys both used up, a wait throws instead of hanging the test.
  EXPECT_THROW(console.waitKey(), ScriptExhausted);
}

// The toggle belongs to the keyboard: a press flips it even when waitKey
// throws the key itself away.
TEST(ConsoleKeys, DiscardedInsertPressesStillFlipTheToggle) {
  struct Case { int insertsTypedAhead; bool insertOn; };
  for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}}) {
    MemoryConsole console;
    for (int press = 0; press < c.insertsTypedAhead; ++press) console.typeAhead(keys::insert);
    // The x makes sure that an ordinary key behind the Insert presses is thrown away with them.
    console.typeAhead("x");
    console.script("y");
    EXPECT_EQ(console.waitKey(), 'y');
    EXPECT_EQ(console.insertState(), c.insertOn) << c.insertsTypedAhead;
  }
}

TEST(ConsoleTime, SoundsTakeTheirTicksAndOutOfRangeEffectsPlayNothing) {
  MemoryConsole console(1000.0);
  console.playSound(0);
  console.playSound(11);
  EXPECT_TRUE(console.sounds().empty());
  EXPECT_DOUBLE_EQ(console.clock(), 1000.0);
  const double before = console.timeOfDay();
  console.playSound(7);  // one tick to the boundary, then ten one-tick notes
  EXPECT_EQ(console.sounds(), std::vector<int>{7});
  // The wait for the first boundary lasts a part of a tick, so the total of 11 ticks can only be
  // met within a tolerance.
  EXPECT_NEAR(console.timeOfDay() - before, 11 / Console::ticksPerSecond, 1.5 / Console::ticksPerSecond);
}

TEST(ConsoleTime, ScriptPauseLetsTheClockRun) {
  MemoryConsole console(0.0);
  console.scriptPause(3.0);
  console.script("k");
  int polls = 0;
  while (console.pollKey().empty()) ++polls;
  EXPECT_GE(console.clock(), 3.0);
  // The clock must creep forward poll by poll; a single jump over the pause would fail here.
  EXPECT_GT(polls, 10);
}

}  // namespace
}  // namespace catlabel

namespace catlabel {
namespace {

// What matters is that the loops end: a wait that missed its tick boundary through rounding would
// hang the test. The start at 86399.5 lies half a second before midnight, so the waits run past
// the end of the day.
TEST(ConsoleTime, WaitTicksEndsFromAnyStartingTime) {
  // Start times whose tick boundaries do not fall on exact binary fractions.
  for (double start : {0.0, 0.1, 12 * 3600.0 + 0.3, 43210.987654, 86399.5}) {
    MemoryConsole console(start);
    console.scriptPause(0.37);
    console.script("k");
    while (console.pollKey().empty()) {
    }
    for (int effect = 1; effect <= 10; ++effect) console.playSound(effect);
    console.waitTicks(3);
    EXPECT_GT(console.clock(), start);
  }
}

}  // namespace
}  // namespace catlabel
