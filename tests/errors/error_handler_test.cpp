#include "errors/error_handler.h"

#include <gtest/gtest.h>

#include "core/program.h"
#include "core/step_runner.h"
#include "core/default_report_name.h"
#include "errors/snapshot_console.h"

namespace catlabel {
namespace {

struct HandlerCase {
  int code;
  int step;
  ErrorDecision expected;
  Key boxKey = {};        // the key for a box that waits; empty when none is shown
  int sound = 0;          // the sound effect of the box, 0 for none
  int row = 0, column = 0;  // where the box shows its text
  std::string shownText = {};
};

constexpr ErrorDecision retry{Outcome::retry};
constexpr ErrorDecision abandon{Outcome::abandon};
constexpr ErrorDecision mainScreen{Outcome::mainScreen};
constexpr ErrorDecision terminate{Outcome::terminate};
constexpr ErrorDecision continueAt(int step) { return {Outcome::continueAtStep, static_cast<Step>(step)}; }

class ErrorHandlerTest : public ::testing::Test {
 protected:
  ErrorHandlerTest() {
    program.settings.driveSpec = "A:";
    program.state.homeDir = "C:\\TOOLS\\";
    program.state.startDrive = 'C';
    program.state.startDir = "\\WORK";
  }
  // The screen is kept in the in-memory console; the disk is never touched.
  MemoryConsole console;
  DiskServices disk;
  Program program{console, disk, handleError};
};

TEST_F(ErrorHandlerTest, EveryCaseInTableOrder) {
  const HandlerCase cases[] = {
      // 1: an overflowing code text is emptied and converted again.
      {6, 12000, retry},
      {6, 12010, retry},
      // 3: device fault and out of paper go straight to the printer box.
      {25, 4500, mainScreen, "Q", 6, 19, 21, "There is a problem with printer LPT1"},
      {27, 4500, mainScreen, "x", 6, 19, 21, "There is a problem with printer LPT1"},
      {25, 4500, mainScreen, "\x1B", 6, 17, 33, "PRINTER ERROR"},
      {27, 4500, retry, " ", 6, 20, 21, "Turn your printer on and press any key"},
      // 4: settings files missing or not ready are skipped.
      {53, 1000, continueAt(1100)},
      {57, 1200, continueAt(1250)},
      {64, 1300, continueAt(1320)},
      {71, 1400, continueAt(1420)},
      {53, 2000, continueAt(2100)},
      {71, 4300, abandon, "k", 3, 20, 24, "Problem with Drive A:"},
      {53, 3010, abandon, "k", 3, 20, 24, "Problem with Drive C:"},  // the settings file's own drive
      {57, 3100, abandon, "k", 3, 20, 24, "Problem with Drive A:"},
      {64, 3020, abandon, "k", 3, 20, 24, "Problem with Drive C:"},
      {53, 1010, terminate, "k", 0, 20, 25, "ERROR  53 IN LINE  1010 "},
      // 5: write protection; the settings save names the program's own drive.
      {70, 4600, abandon, "k", 3, 20, 24, "Disk in Drive A: is Write Protected"},
      {70, 3100, abandon, "k", 3, 20, 24, "Disk in Drive A: is Write Protected"},
      {70, 3010, abandon, "k", 3, 20, 24, "Disk in Drive C: is Write Protected"},
      {70, 3020, abandon, "k", 3, 20, 24, "Disk in Drive C: is Write Protected"},
      {70, 1500, terminate, "k", 0, 20, 25, "ERROR  70 IN LINE  1500 "},
      // 6: a full disk while saving gives no message.
      {61, 3020, continueAt(3030)},
      {61, 3010, terminate, "k", 0, 20, 25, "ERROR  61 IN LINE  3010 "},
      // A full disk under a title or a report file waits for room or ends
      // that routine; a device error ends it; an unreadable title file is
      // reported missing.
      {61, 3100, retry, "k", 3, 20, 24, "Disk in Drive A: is Full"},
      {61, 4600, abandon, "\x1B", 3, 20, 24, "Disk in Drive A: is Full"},
      {57, 4600, abandon, "k", 3, 20, 24, "Problem with Drive A:"},
      {70, 2000, continueAt(2100)},
      {61, 4500, terminate, "k", 0, 20, 25, "ERROR  61 IN LINE  4500 "},
      // 7: the report file is opened again under its default name.
      {76, 4600, continueAt(4600)},
      {64, 4600, continueAt(4600)},
      {71, 4600, continueAt(4600)},
      // 8: the end goes on without changing back.
      {76, 1700, continueAt(1800)},
      {71, 1700, continueAt(1800)},
      {53, 1700, terminate, "k", 0, 20, 25, "ERROR  53 IN LINE  1700 "},
      // 9: a settings file that ends early.
      {62, 1010, continueAt(1040)},
      {62, 1020, continueAt(1040)},
      {62, 1220, continueAt(1250)},
      {62, 1300, continueAt(1320)},
      {62, 1400, continueAt(1420)},
      {62, 3020, terminate, "k", 0, 20, 25, "ERROR  62 IN LINE  3020 "},
      // A damaged CATLABEL.PRM ends there too: an overflow, or text where it
      // holds a number; the files kept by hand end at an overflow.
      {6, 1010, continueAt(1040)},
      {13, 1020, continueAt(1040)},
      {6, 1220, continueAt(1250)},
      {6, 1300, continueAt(1320)},
      {6, 1400, continueAt(1420)},
      {13, 1300, terminate, "k", 0, 20, 25, "ERROR  13 IN LINE  1300 "},
      // 10: anything else, for example a device time-out.
      {24, 4500, terminate, "k", 0, 20, 25, "ERROR  24 IN LINE  4500 "},
      {0, 0, terminate, "k", 0, 20, 25, "ERROR  0 IN LINE  0 "},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " at step " << c.step);
    catlabel::testing::SnapshotConsole screen;
    Program fresh(screen, disk, handleError);
    fresh.settings.driveSpec = "A:";
    fresh.state.homeDir = "C:\\TOOLS\\";
    if (!c.boxKey.empty()) {
      screen.scriptPause(0.5);  // the box is drawn and read before the key arrives
      screen.script(c.boxKey);
    }
    const ErrorDecision decision = handleError(fresh, c.code, static_cast<Step>(c.step));
    EXPECT_EQ(decision, c.expected);
    EXPECT_EQ(screen.keysLeft(), 0u);
    if (c.sound)
      EXPECT_EQ(screen.sounds(), std::vector<int>{c.sound});
    else
      EXPECT_TRUE(screen.sounds().empty());
    if (!c.shownText.empty()) {
      EXPECT_TRUE(screen.wasShown(c.row, c.column, c.shownText));
    }
  }
}

TEST_F(ErrorHandlerTest, OverflowEmptiesTheCodeTextBeingConverted) {
  std::string typed = "99999";
  program.errors.codeTextBeingConverted = &typed;
  EXPECT_EQ(handleError(program, 6, Step::convertCode), retry);
  EXPECT_EQ(typed, "");
}

TEST_F(ErrorHandlerTest, ReportFileFallsBackToTheDefaultNameOnceThenAbandons) {
  program.errors.reportFileName = "C:\\NOSUCH\\LIST.TXT";
  EXPECT_EQ(handleError(program, 76, Step::runReportFile), continueAt(4600));
  EXPECT_EQ(program.errors.reportFileName, "C:\\WORK\\CATLABEL.TXT");
  console.script("k");
  EXPECT_EQ(handleError(program, 76, Step::runReportFile), abandon);
  EXPECT_EQ(console.rowText(20, 24, 44), "Problem with Drive C:");
  EXPECT_EQ(program.screen.messageTimer, 1.0);
}

TEST_F(ErrorHandlerTest, TheBoxesOfAReportFileNameItsOwnDrive) {
  const std::pair<int, std::string> boxes[] = {
      {70, "Disk in Drive # is Write Protected"}, {57, "Problem with Drive #"}, {61, "Disk in Drive # is Full"}};
  const std::pair<std::string, std::string> cases[] = {{"B:\\LIST.TXT", "B:"}, {"LIST.TXT", "A:"}};
  for (const auto& [code, text] : boxes) {
    for (const auto& [reportName, drive] : cases) {
      catlabel::testing::SnapshotConsole screen;
      Program fresh(screen, disk, handleError);
      fresh.settings.driveSpec = "A:";
      fresh.errors.reportFileName = reportName;
      screen.script("q");
      EXPECT_EQ(handleError(fresh, code, Step::runReportFile), abandon);
      std::string shown = text;
      shown.replace(shown.find('#'), 1, drive);
      EXPECT_TRUE(screen.wasShown(20, 24, shown)) << code << " " << reportName;
    }
  }
}

TEST_F(ErrorHandlerTest, OnlyADamagedSettingsFileIsMarkedForKeeping) {
  const std::pair<int, bool> cases[] = {{62, false}, {6, true}, {13, true}};
  for (const auto& [code, damaged] : cases) {
    Program fresh(console, disk, handleError);
    EXPECT_EQ(handleError(fresh, code, Step::readFormatsOptionsAndDrive), continueAt(1040)) << code;
    EXPECT_EQ(fresh.errors.settingsFileDamaged, damaged) << code;
  }
}

TEST(DefaultReportName, StartDriveAndDirectoryWithOneBackslash) {
  ProgramState state;
  state.startDrive = 'D';
  state.startDir = "\\";
  EXPECT_EQ(defaultReportFileName(state), "D:\\CATLABEL.TXT");
  state.startDir = "\\WORK\\OLD";
  EXPECT_EQ(defaultReportFileName(state), "D:\\WORK\\OLD\\CATLABEL.TXT");
}

TEST(ApplyDecision, UnwindsOrGivesTheStep) {
  EXPECT_THROW(applyDecision(abandon), AbandonRoutine);
  EXPECT_THROW(applyDecision(mainScreen), BackToMainScreen);
  try {
    applyDecision(terminate);
    ADD_FAILURE() << "terminate went on";
  } catch (const EndProgram& end) {
    EXPECT_TRUE(end.afterError);
  }
  try {
    applyDecision(continueAt(1250));
    ADD_FAILURE() << "continue went on";
  } catch (const ContinueAtStep& next) {
    EXPECT_EQ(stepNumber(next.step), 1250);
  }
}

}  // namespace
}  // namespace catlabel
