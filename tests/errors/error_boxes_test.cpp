#include "errors/error_boxes.h"

#include <gtest/gtest.h>

#include "core/program.h"
#include "errors/error_handler.h"
#include "errors/snapshot_console.h"

namespace catlabel {
namespace {

using catlabel::testing::attributeRun;
using catlabel::testing::ScreenCopy;
using catlabel::testing::SnapshotConsole;

class ErrorBoxesTest : public ::testing::Test {
 protected:
  ErrorBoxesTest() {
    console.fillRect(1, 1, 25, 80, Console::makeAttribute(7, 1), '.');
    program.settings.driveSpec = "B:";
    console.script("k");
  }
  ScreenCopy screenNow() {
    console.present();
    return console.snapshots.back();
  }
  SnapshotConsole console;
  DiskServices disk;
  Program program{console, disk, handleError};
};

TEST_F(ErrorBoxesTest, PrinterErrorBoxForAnUnavailablePrinterThenTheScreenIsPutBack) {
  program.settings.printerPort = 1;
  const ScreenCopy before = screenNow();
  EXPECT_FALSE(showPrinterErrorBox(program, 68));
  const auto box = console.shownWith(17, 33, "PRINTER ERROR");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->textAt(16, 18, 43), std::string(43, '\xDC'));
  EXPECT_EQ(box->attributesAt(16, 18, 43), attributeRun(4, 1, 43));
  EXPECT_EQ(box->textAt(17, 61, 2), "\xDC\xDC");
  EXPECT_EQ(box->attributesAt(17, 61, 2), attributeRun(0, 1, 2));
  EXPECT_EQ(box->attributesAt(17, 33, 13), attributeRun(14, 4, 13));
  EXPECT_EQ(box->textAt(18, 21, 38), std::string(38, '\xCD'));
  EXPECT_EQ(box->attributesAt(18, 21, 38), attributeRun(0, 4, 38));
  EXPECT_EQ(box->textAt(19, 21, 26), "Device Unavailable on LPT2");
  EXPECT_EQ(box->textAt(20, 21, 38), "Turn your printer on and press any key");
  EXPECT_EQ(box->textAt(21, 21, 36), "to resume, or Q, X, or ESC to Quit? ");
  EXPECT_EQ(box->attributesAt(21, 21, 36), attributeRun(14, 4, 36));
  EXPECT_EQ(console.sounds(), std::vector<int>{6});
  // Rows 16 to 23 from column 17 are blanked, then the saved rectangle
  // (rows 17 to 23, columns 18 to 62) is put back.
  const ScreenCopy after = screenNow();
  EXPECT_EQ(after.textAt(16, 17, 46), std::string(46, ' '));
  for (int row = 17; row <= 23; ++row) {
    EXPECT_EQ(after.textAt(row, 17, 1), " ") << row;
    EXPECT_EQ(after.textAt(row, 18, 45), before.textAt(row, 18, 45)) << row;
    EXPECT_EQ(after.attributesAt(row, 18, 45), before.attributesAt(row, 18, 45)) << row;
  }
}

// A cause adds one line under the question, cut to the frame, and the box
// grows by that line; everything it covered is put back.
TEST_F(ErrorBoxesTest, PrinterErrorBoxNamesTheCauseOnALineOfItsOwn) {
  program.errors.failureCause = "queue office is paused, and has been since the morning";
  const ScreenCopy before = screenNow();
  EXPECT_FALSE(showPrinterErrorBox(program, 68));
  const auto box = console.shownWith(22, 21, "queue office is paused, and has been si");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->textAt(19, 21, 26), "Device Unavailable on LPT1");
  EXPECT_EQ(box->textAt(21, 21, 36), "to resume, or Q, X, or ESC to Quit? ");
  EXPECT_EQ(box->attributesAt(23, 18, 43), attributeRun(7, 4, 43)) << "the panel's last row";
  EXPECT_EQ(box->attributesAt(24, 20, 43), attributeRun(7, 0, 43)) << "its shadow";
  const ScreenCopy after = screenNow();
  for (int row = 17; row <= 24; ++row) EXPECT_EQ(after.textAt(row, 18, 45), before.textAt(row, 18, 45)) << row;
}

TEST_F(ErrorBoxesTest, PrinterFaultNamesThePortInUse) {
  EXPECT_FALSE(showPrinterErrorBox(program, 27));
  EXPECT_TRUE(console.wasShown(19, 21, "There is a problem with printer LPT1"));
}

// The box rings before it waits: a key typed during the sound is the answer,
// a key typed before the fault is not.
TEST_F(ErrorBoxesTest, PrinterErrorBoxAnswersAKeyTypedDuringItsSound) {
  struct Case {
    Key before, duringSound;
    bool quits;
  };
  const Case cases[] = {{"k", keys::escape, true}, {"q", "k", false}, {"k", "x", true}};
  for (const Case& c : cases) {
    SnapshotConsole screen;
    Program fresh(screen, disk, handleError);
    screen.typeAhead(c.before);
    screen.typeAt(screen.clock() + 2.0 / Console::ticksPerSecond, c.duringSound);
    EXPECT_EQ(showPrinterErrorBox(fresh, 68), c.quits) << c.duringSound;
    EXPECT_EQ(screen.sounds(), std::vector<int>{6});
    EXPECT_EQ(screen.keysLeft(), 0u);
  }
}

TEST_F(ErrorBoxesTest, DriveProblemBoxStaysForTheCommandLoopToClear) {
  console.typeAhead("z");  // typed before the box: not taken as the answer
  showDriveProblemBox(program, "B:");
  EXPECT_EQ(console.keysLeft(), 0u);
  const ScreenCopy after = screenNow();
  EXPECT_EQ(after.textAt(20, 24, 21), "Problem with Drive B:");
  EXPECT_EQ(after.attributesAt(20, 24, 21), attributeRun(15, 4, 21));
  EXPECT_EQ(after.textAt(21, 24, 25), "Press Any Key to Continue");
  EXPECT_EQ(after.attributesAt(19, 22, 32), attributeRun(7, 4, 32));  // the box, rows 19..22
  EXPECT_EQ(after.attributesAt(22, 22, 32), attributeRun(7, 4, 32));
  EXPECT_EQ(after.textAt(23, 22, 1), ".");
  EXPECT_EQ(console.sounds(), std::vector<int>{3});
  EXPECT_EQ(program.screen.messageTimer, 1.0);
}

TEST_F(ErrorBoxesTest, WriteProtectBoxIsTakenDownAgain) {
  const ScreenCopy before = screenNow();
  showWriteProtectBox(program, "C:");
  const auto box = console.shownWith(20, 24, "Disk in Drive C: is Write Protected");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->textAt(21, 24, 25), "Press Any Key to Continue");
  EXPECT_EQ(box->attributesAt(22, 22, 39), attributeRun(7, 4, 39));
  EXPECT_EQ(screenNow(), before);
  EXPECT_EQ(console.sounds(), std::vector<int>{3});
  EXPECT_EQ(program.screen.messageTimer, 1.0);
}

TEST_F(ErrorBoxesTest, DiskFullBoxResumesOnAnyKeyButQXAndEscAndIsTakenDownAgain) {
  const std::pair<Key, bool> answers[] = {{"k", false}, {" ", false}, {"q", true}, {"X", true}, {"\x1B", true}};
  for (const auto& [key, stops] : answers) {
    SnapshotConsole screen;
    Program fresh(screen, disk, handleError);
    screen.fillRect(1, 1, 25, 80, Console::makeAttribute(7, 1), '.');
    screen.present();
    const ScreenCopy before = screen.snapshots.back();
    screen.typeAhead("z");  // typed before the box: not taken as the answer
    screen.script(key);
    EXPECT_EQ(showDiskFullBox(fresh, "D:"), stops) << key;
    const auto box = screen.shownWith(20, 24, "Disk in Drive D: is Full");
    ASSERT_TRUE(box) << key;
    EXPECT_EQ(box->textAt(21, 24, 35), "Free some space, then press any key");
    EXPECT_EQ(box->textAt(22, 24, 36), "to resume, or Q, X, or ESC to Stop? ");
    EXPECT_EQ(box->attributesAt(20, 24, 24), attributeRun(15, 4, 24));
    EXPECT_EQ(box->attributesAt(22, 22, 39), attributeRun(7, 4, 2) + attributeRun(15, 4, 36) + attributeRun(7, 4, 1));
    screen.present();
    EXPECT_EQ(screen.snapshots.back(), before) << key;
    EXPECT_EQ(screen.sounds(), std::vector<int>{3});
    EXPECT_EQ(screen.keysLeft(), 0u);
    EXPECT_EQ(fresh.screen.messageTimer, 1.0);
  }
}

TEST_F(ErrorBoxesTest, GeneralErrorBoxShowsCodeAndStepInNumberStyle) {
  showGeneralErrorBox(program, 6, 1010);
  const ScreenCopy after = screenNow();
  EXPECT_EQ(after.textAt(20, 25, 23), "ERROR  6 IN LINE  1010 ");
  EXPECT_EQ(after.attributesAt(20, 25, 23), attributeRun(15, 4, 23));
  EXPECT_EQ(after.attributesAt(21, 22, 32), attributeRun(7, 4, 32));
  EXPECT_EQ(after.textAt(22, 22, 1), ".");
  EXPECT_EQ(console.cursorRow(), 23);
  EXPECT_EQ(console.cursorColumn(), 1);
}

}  // namespace
}  // namespace catlabel
