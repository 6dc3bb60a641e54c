#include "output/progress_box.h"

#include <gtest/gtest.h>

#include "catalog/catalog_fixture.h"
#include "core/program.h"
#include "errors/error_handler.h"
#include "platform/console/memory_console.h"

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

// A deep path gives up its start, so that it and the longest name stay inside
// the box and nothing of them is left on the main screen when the box goes.
TEST(ProgressBox, ADeepPathKeepsItsEndAndTheNameInsideTheBox) {
  testing::CatalogFixture fixture;
  Program& program = fixture.program;
  const Console& console = fixture.console;
  const std::string path = "\\" + std::string(40, 'P') + "\\" + std::string(30, 'Q') + "\\LAST";
  progressBox(program, ProgressMode::open, 'A', "a:", path, "");
  progressBox(program, ProgressMode::showName, 0, "", "", "LONGNAME.TXT");
  const std::string line = console.rowText(20, 6, 74);
  EXPECT_EQ(line.substr(0, 3), "...");
  EXPECT_EQ(line.substr(line.size() - 18), "\\LAST\\LONGNAME.TXT");
  EXPECT_EQ(console.rowText(20, 75, 80), std::string(6, ' '));
  progressBox(program, ProgressMode::remove, 0, "", "", "");
  EXPECT_EQ(console.rowText(20), std::string(80, ' '));
}

// A terminal between its paced frames.
class PacedConsole : public MemoryConsole {
 public:
  bool due = true;

 protected:
  bool frameDue() const override { return due; }
};

// Between frames a name is kept, not drawn; the kept one is drawn before
// anything else is, and the next name drawn covers whatever it left.
TEST(ProgressBox, NamesBetweenFramesAreDrawnWhenAFrameOrAnotherDrawingComes) {
  PacedConsole console;
  DiskServices disk;
  Program program{console, disk, handleError};
  console.setColour(7, 1);
  console.clearScreen();
  progressBox(program, ProgressMode::open, 'A', "a:", "\\GAMES", "");
  progressBox(program, ProgressMode::showName, 0, "", "", "COMMAND.COM");
  console.due = false;
  progressBox(program, ProgressMode::showName, 0, "", "", "AB.CD");
  progressBox(program, ProgressMode::showName, 0, "", "", "A.B");
  EXPECT_EQ(console.rowText(20, 6, 30), "A:\\GAMES\\COMMAND.COM     ");
  console.locate(2, 1);
  console.writeAttr("elsewhere", 7);
  EXPECT_EQ(console.rowText(20, 6, 30), "A:\\GAMES\\A.B             ");
  EXPECT_EQ(console.cursorRow(), 2);
  console.due = true;
  progressBox(program, ProgressMode::showName, 0, "", "", "LONGNAME.TXT");
  EXPECT_EQ(console.rowText(20, 6, 30), "A:\\GAMES\\LONGNAME.TXT    ");

  // A cleared screen takes the kept name with it.
  console.due = false;
  progressBox(program, ProgressMode::showName, 0, "", "", "GONE.TXT");
  console.clearScreen();
  console.writeAttr("x", 7);
  EXPECT_EQ(console.rowText(20), std::string(80, ' '));
}

// Between frames the box of each folder is kept, not drawn: once a frame or
// another drawing comes, the screen is as if every box had been drawn in turn.
TEST(ProgressBox, BoxesBetweenFramesLeaveTheScreenAsDrawingEachWould) {
  PacedConsole paced, eager;
  DiskServices pacedDisk, eagerDisk;
  Program pacedProgram{paced, pacedDisk, handleError}, eagerProgram{eager, eagerDisk, handleError};
  for (PacedConsole* console : {&paced, &eager}) {
    console->setColour(7, 1);
    console->clearScreen();
  }
  auto both = [&](ProgressMode mode, std::string_view path, std::string_view name) {
    progressBox(pacedProgram, mode, 'A', "a:", path, name);
    progressBox(eagerProgram, mode, 'A', "a:", path, name);
  };
  both(ProgressMode::open, "\\GAMES", "");
  both(ProgressMode::showName, "", "COMMAND.COM");
  paced.due = false;
  both(ProgressMode::showName, "", "PENDING.TXT");  // kept, then drawn before the next box is kept
  both(ProgressMode::open, "\\GAMES\\A LONGER PATH\\BELOW", "");
  both(ProgressMode::showName, "", "LONGNAME.TXT");
  both(ProgressMode::open, "\\Z", "");  // an empty folder: nothing shows in it
  EXPECT_EQ(paced.rowText(20, 6, 30), "A:\\GAMES\\PENDING.TXT     ");
  both(ProgressMode::open, "\\Z\\Y", "");
  both(ProgressMode::showName, "", "A.B");
  for (PacedConsole* console : {&paced, &eager}) {
    console->locate(2, 1);
    console->writeAttr("elsewhere", 7);
  }
  for (int row = 1; row <= Console::rows; ++row) {
    EXPECT_EQ(paced.rowText(row), eager.rowText(row)) << row;
    EXPECT_EQ(paced.rowAttributes(row), eager.rowAttributes(row)) << row;
  }
  EXPECT_EQ(paced.rowText(20, 6, 30), "A:\\Z\\Y\\A.B               ");
  EXPECT_EQ(paced.cursorRow(), 2);
}

// A box that covers the progress box (an error box) saves what lies beneath
// and puts it back: the kept box and name are part of it.
TEST(ProgressBox, ABoxKeptBetweenFramesIsWhatACoveringBoxPutsBack) {
  PacedConsole console;
  DiskServices disk;
  Program program{console, disk, handleError};
  console.setColour(7, 1);
  console.clearScreen();
  progressBox(program, ProgressMode::open, 'A', "a:", "\\GAMES", "");
  console.due = false;
  progressBox(program, ProgressMode::open, 'A', "a:", "\\OLD", "");
  progressBox(program, ProgressMode::showName, 0, "", "", "A.B");
  const SavedRect beneath = console.saveRect(17, 1, 24, 80);
  console.clearRect(17, 1, 24, 80, 7);
  console.restoreRect(beneath);
  EXPECT_EQ(console.rowText(20, 6, 30), "A:\\OLD\\A.B               ");
}

}  // namespace
}  // namespace catlabel
