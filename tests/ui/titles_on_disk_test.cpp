#include "ui/titles_on_disk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "errors/error_handler.h"
#include "ui/ui_fixture.h"

namespace catlabel {
namespace {

using namespace catlabel::uitest;

std::string titleFile(const UiFixture& f) { return readHostFile(f.driveA / "CATLABEL.TTL"); }

void writeTitleFile(const UiFixture& f, const std::string& bytes) {
  writeHostFile(f.driveA / "CATLABEL.TTL", bytes);
}

TEST(TitlesOnDisk, SavedTitleIsOneQuotedLineInTheRootWhateverTheCurrentDirectory) {
  UiFixture f;
  f.driveA.dir("GAMES");
  f.disk.setDrive("A:");
  f.disk.changeDir("\\GAMES");
  f.draw();
  f.screen.listTitle = "MY GAMES";
  saveTitle(f.program);
  EXPECT_EQ(titleFile(f), "\"MY GAMES\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(f.driveA / "GAMES/CATLABEL.TTL"));
  EXPECT_EQ(f.row(20, 25, 47), "Title Saved On Drive A:");
  EXPECT_EQ(f.console.sounds(), std::vector<int>{3});
  EXPECT_GT(f.screen.messageTimer, 1.0);
  EXPECT_EQ(f.disk.currentDir("A:"), "\\");
}

TEST(TitlesOnDisk, TitlesSurviveSavingAndReadingBack) {
  for (const std::string& title : {std::string(), std::string("GAMES, VOL 2"), std::string(70, 'T')}) {
    UiFixture f;
    f.draw();
    f.screen.listTitle = title;
    saveTitle(f.program);
    f.screen.listTitle = "SOMETHING ELSE";
    readTitle(f.program);
    EXPECT_EQ(f.screen.listTitle, title);
    EXPECT_EQ(parameterValueText(f.program, Parameter::listTitle), title);
    std::string shown = title.substr(0, 64);
    shown.resize(64, ' ');
    EXPECT_EQ(f.row(14, 11, 74), shown);
    EXPECT_EQ(f.screen.valueLengths[9], static_cast<int>(title.size()));
  }
}

TEST(TitlesOnDisk, ReadTitleIsCutAtADoubleQuoteAndReplacesALongerOneOnScreen) {
  UiFixture f;
  f.draw();
  f.screen.listTitle = std::string(40, 'x');
  writeTitleFile(f, "\"SHORT\"ER\"\r\n");
  readTitle(f.program);
  EXPECT_EQ(f.screen.listTitle, "SHORT");
  EXPECT_EQ(f.row(14, 11, 74), "SHORT" + std::string(59, ' '));
  EXPECT_EQ(f.row(20, 24, 52), "Title Retrieved From Drive A:");
}

// A typed title holds no control bytes; one read from a disk would carry
// them into the report file and the printer as commands.
TEST(TitlesOnDisk, ControlBytesOfATitleReadFromDiskBecomeUnderscores) {
  UiFixture f;
  f.draw();
  writeTitleFile(f, "\"\x1B" "E\x0C" "DISK\x7F\x82\"\r\n");
  readTitle(f.program);
  EXPECT_EQ(f.screen.listTitle, "_E_DISK_\x82");
  EXPECT_EQ(parameterValueText(f.program, Parameter::listTitle), f.screen.listTitle);
}

TEST(TitlesOnDisk, MissingOrEmptyTitleFileIsReportedAndChangesNothing) {
  for (bool emptyFile : {false, true}) {
    UiFixture f;
    f.draw();
    if (emptyFile) writeTitleFile(f, "");
    f.screen.listTitle = "KEEP";
    readTitle(f.program);
    EXPECT_EQ(f.screen.listTitle, "KEEP") << emptyFile;
    EXPECT_EQ(f.row(20, 24, 53), "File CATLABEL.TTL Not Found   ") << emptyFile;
    EXPECT_EQ(f.row(21, 24, 34), "On Drive A:") << emptyFile;
    EXPECT_EQ(f.console.sounds(), std::vector<int>{3}) << emptyFile;
    EXPECT_GT(f.screen.messageTimer, 1.0) << emptyFile;
  }
}

TEST(TitlesOnDisk, ReadingFromADriveThatIsNotThereWaitsForAKey) {
  UiFixture f;
  f.draw();
  f.settings.driveSpec = "B:";
  f.screen.listTitle = "KEEP";
  f.console.script(Key("k"));
  readTitle(f.program);
  EXPECT_EQ(f.row(20, 24, 53), "Problem with Drive B:         ");
  EXPECT_EQ(f.row(21, 24, 48), "Press Any Key to Continue");
  EXPECT_EQ(f.console.sounds(), std::vector<int>{7});
  EXPECT_EQ(f.screen.messageTimer, 1.0);
  EXPECT_EQ(f.screen.listTitle, "KEEP");
  EXPECT_EQ(f.console.keysLeft(), 0u);
}

TEST(TitlesOnDisk, SavingToADriveThatIsNotThereIsAbandonedWithTheDriveBox) {
  UiFixture f;
  f.draw();
  f.settings.driveSpec = "B:";
  f.console.script(Key("k"));
  EXPECT_THROW(saveTitle(f.program), AbandonRoutine);
  EXPECT_EQ(f.row(20, 24, 44), "Problem with Drive B:");
  EXPECT_EQ(f.console.sounds(), std::vector<int>{3});
  EXPECT_FALSE(std::filesystem::exists(f.driveA / "CATLABEL.TTL"));
}

}  // namespace
}  // namespace catlabel
