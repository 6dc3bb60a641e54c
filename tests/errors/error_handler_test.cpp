/*
 * Calls handleError with an error code and the step where it struck, and checks the decision that
 * comes back along with the box, sound and key that go with it. The decision is a plain value; the
 * last test shows applyDecision turning it into the exception that unwinds a routine or carries
 * the step to go on at. A table covers pairs of code and step, and the tests after it look at what
 * the handler changes besides, such as the code text, the report file name and the damage mark.
 * Tests that loop over cases build a new program each time, since the handler changes the
 * program's state.
 */
#include "errors/error_handler.h"

#include <gtest/gtest.h>

#include "core/program.h"
#include "core/step_runner.h"
#include "core/default_report_name.h"
#include "errors/snapshot_console.h"
#include "platform/io/io_error.h"

namespace catlabel {
namespace {

// Zero also serves as a flag in the table loop: a row with it demands that no sound was played.
constexpr int noSound = 0;
// A code that no operation of the program raises.
constexpr int deviceTimeout = 24;

// One call of the handler and its expected effects. The defaults describe a silent decision
// without a box, so such a row gives just the code, the step and the decision.
struct HandlerCase {
  int code;
  Step step;
  ErrorDecision expected;
  Key boxKey = {};        // the key for a box that waits; empty when none is shown
  int sound = noSound;    // the sound effect of the box
  int row = 0, column = 0;  // where the box shows its text
  std::string shownText = {};
};

constexpr ErrorDecision retry{Outcome::retry};
constexpr ErrorDecision abandon{Outcome::abandon};
constexpr ErrorDecision mainScreen{Outcome::mainScreen};
constexpr ErrorDecision terminate{Outcome::terminate};
// The target step matters for this outcome alone; the four constants above leave it at its
// default.
constexpr ErrorDecision continueAt(Step step) { return {Outcome::continueAtStep, step}; }

// The current drive A: differs from the C: of the program's own and the starting directory, so the
// drive named in a box tells where the handler took it from.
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
  // The number after IN LINE is the step's: fileNotFound at readParametersAndCodes shows 53 and
  // 1010. The same code can end differently at another step: diskFull waits for an answer under a
  // title or report file, is passed over while the settings lines are written, and ends the
  // program during the listing.
  const HandlerCase cases[] = {
      // An overflowing code text is emptied and converted again.
      {errorCode::overflow, Step::convertCode, retry},
      {errorCode::overflow, Step::convertLastCode, retry},
      // Device fault and out of paper go straight to the printer box.
      {errorCode::deviceFault, Step::runListing, mainScreen, "Q", soundEffect::printerError, 19, 21,
       "There is a problem with printer LPT1"},
      {errorCode::outOfPaper, Step::runListing, mainScreen, "x", soundEffect::printerError, 19, 21,
       "There is a problem with printer LPT1"},
      {errorCode::deviceFault, Step::runListing, mainScreen, "\x1B", soundEffect::printerError, 17, 33,
       "PRINTER ERROR"},
      {errorCode::outOfPaper, Step::runListing, retry, " ", soundEffect::printerError, 20, 21,
       "Turn your printer on and press any key"},
      // Settings files missing or not ready are skipped.
      {errorCode::fileNotFound, Step::openSettingsFile, continueAt(Step::repairSettings)},
      {errorCode::deviceIoError, Step::openLaserCommandFile, continueAt(Step::closeLaserCommandFile)},
      {errorCode::badFileName, Step::readPageMarginFile, continueAt(Step::closePageMarginFile)},
      {errorCode::diskNotReady, Step::readTitleEmphasisFile, continueAt(Step::finishLoading)},
      {errorCode::fileNotFound, Step::readTitleFile, continueAt(Step::titleFileMissing)},
      {errorCode::diskNotReady, Step::runRootDirectory, abandon, "k", soundEffect::message, 20, 24,
       "Problem with Drive A:"},
      {errorCode::fileNotFound, Step::createSettingsFile, abandon, "k", soundEffect::message, 20, 24,
       "Problem with Drive C:"},  // the settings file's own drive
      {errorCode::deviceIoError, Step::writeTitleFile, abandon, "k", soundEffect::message, 20, 24,
       "Problem with Drive A:"},
      {errorCode::badFileName, Step::writeSettingsLines, abandon, "k", soundEffect::message, 20, 24,
       "Problem with Drive C:"},
      {errorCode::fileNotFound, Step::readParametersAndCodes, terminate, "k", noSound, 20, 25,
       "ERROR  53 IN LINE  1010 "},
      // Write protection; the settings save names the program's own drive.
      {errorCode::permissionDenied, Step::runReportFile, abandon, "k", soundEffect::message, 20, 24,
       "Disk in Drive A: is Write Protected"},
      {errorCode::permissionDenied, Step::writeTitleFile, abandon, "k", soundEffect::message, 20, 24,
       "Disk in Drive A: is Write Protected"},
      {errorCode::permissionDenied, Step::createSettingsFile, abandon, "k", soundEffect::message, 20, 24,
       "Disk in Drive C: is Write Protected"},
      {errorCode::permissionDenied, Step::writeSettingsLines, abandon, "k", soundEffect::message, 20, 24,
       "Disk in Drive C: is Write Protected"},
      {errorCode::permissionDenied, Step::commandLoop, terminate, "k", noSound, 20, 25, "ERROR  70 IN LINE  1500 "},
      // A full disk while saving gives no message.
      {errorCode::diskFull, Step::writeSettingsLines, continueAt(Step::closeSavedSettings)},
      {errorCode::diskFull, Step::createSettingsFile, terminate, "k", noSound, 20, 25, "ERROR  61 IN LINE  3010 "},
      // A full disk under a title or a report file waits for room or ends
      // that routine; a device error ends it; an unreadable title file is
      // reported missing.
      {errorCode::diskFull, Step::writeTitleFile, retry, "k", soundEffect::message, 20, 24, "Disk in Drive A: is Full"},
      {errorCode::diskFull, Step::runReportFile, abandon, "\x1B", soundEffect::message, 20, 24,
       "Disk in Drive A: is Full"},
      {errorCode::deviceIoError, Step::runReportFile, abandon, "k", soundEffect::message, 20, 24,
       "Problem with Drive A:"},
      {errorCode::permissionDenied, Step::readTitleFile, continueAt(Step::titleFileMissing)},
      {errorCode::diskFull, Step::runListing, terminate, "k", noSound, 20, 25, "ERROR  61 IN LINE  4500 "},
      // The report file is opened again under its default name.
      {errorCode::pathNotFound, Step::runReportFile, continueAt(Step::runReportFile)},
      {errorCode::badFileName, Step::runReportFile, continueAt(Step::runReportFile)},
      {errorCode::diskNotReady, Step::runReportFile, continueAt(Step::runReportFile)},
      // The end goes on without changing back.
      {errorCode::pathNotFound, Step::quitChangingBack, continueAt(Step::quitEnding)},
      {errorCode::diskNotReady, Step::quitChangingBack, continueAt(Step::quitEnding)},
      {errorCode::fileNotFound, Step::quitChangingBack, terminate, "k", noSound, 20, 25, "ERROR  53 IN LINE  1700 "},
      // A settings file that ends early.
      {errorCode::inputPastEnd, Step::readParametersAndCodes, continueAt(Step::closeSettingsFile)},
      {errorCode::inputPastEnd, Step::readFormatsOptionsAndDrive, continueAt(Step::closeSettingsFile)},
      {errorCode::inputPastEnd, Step::readLaserCommandFile, continueAt(Step::closeLaserCommandFile)},
      {errorCode::inputPastEnd, Step::readPageMarginFile, continueAt(Step::closePageMarginFile)},
      {errorCode::inputPastEnd, Step::readTitleEmphasisFile, continueAt(Step::finishLoading)},
      {errorCode::inputPastEnd, Step::writeSettingsLines, terminate, "k", noSound, 20, 25, "ERROR  62 IN LINE  3020 "},
      // A damaged CATLABEL.PRM ends there too: an overflow, or text where it
      // holds a number; the files kept by hand end at an overflow.
      {errorCode::overflow, Step::readParametersAndCodes, continueAt(Step::closeSettingsFile)},
      {errorCode::typeMismatch, Step::readFormatsOptionsAndDrive, continueAt(Step::closeSettingsFile)},
      {errorCode::overflow, Step::readLaserCommandFile, continueAt(Step::closeLaserCommandFile)},
      {errorCode::overflow, Step::readPageMarginFile, continueAt(Step::closePageMarginFile)},
      {errorCode::overflow, Step::readTitleEmphasisFile, continueAt(Step::finishLoading)},
      {errorCode::typeMismatch, Step::readPageMarginFile, terminate, "k", noSound, 20, 25, "ERROR  13 IN LINE  1300 "},
      // Anything else, for example a device time-out.
      {deviceTimeout, Step::runListing, terminate, "k", noSound, 20, 25, "ERROR  24 IN LINE  4500 "},
      {0, Step::startUp, terminate, "k", noSound, 20, 25, "ERROR  0 IN LINE  0 "},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " at step " << stepNumber(c.step));
    // A new console and program for each row keep a leftover key, an earlier sound or a replaced
    // report name from reaching the next one.
    catlabel::testing::SnapshotConsole screen;
    Program fresh(screen, disk, handleError);
    fresh.settings.driveSpec = "A:";
    // The settings file's boxes take their drive from this directory, which is why they name C:
    // while the title file's name A:.
    fresh.state.homeDir = "C:\\TOOLS\\";
    if (!c.boxKey.empty()) {
      screen.scriptPause(0.5);  // the box is drawn and read before the key arrives
      screen.script(c.boxKey);
    }
    const ErrorDecision decision = handleError(fresh, c.code, c.step);
    EXPECT_EQ(decision, c.expected);
    // A key left over would mean that the box did not wait for its answer.
    EXPECT_EQ(screen.keysLeft(), 0u);
    if (c.sound)
      EXPECT_EQ(screen.sounds(), std::vector<int>{c.sound});
    else
      EXPECT_TRUE(screen.sounds().empty());
    // Rows without a text keep row 0 and column 0, which cannot be looked up, as a ScreenCopy
    // counts both from 1.
    if (!c.shownText.empty()) {
      EXPECT_TRUE(screen.wasShown(c.row, c.column, c.shownText));
    }
  }
}

// The handler reaches the text through a pointer, so the caller's own string is emptied and the
// retry does not meet the same overflow again. The table's overflow rows set no pointer and still
// expect a retry.
TEST_F(ErrorHandlerTest, OverflowEmptiesTheCodeTextBeingConverted) {
  std::string typed = "99999";
  program.errors.codeTextBeingConverted = &typed;
  EXPECT_EQ(handleError(program, errorCode::overflow, Step::convertCode), retry);
  EXPECT_EQ(typed, "");
}

// The first failure puts the default name, built from drive C and \WORK, in place of the given one
// and asks for the step again. The second finds the default already in use, where another attempt
// would repeat the same failure, so it shows the box and abandons.
TEST_F(ErrorHandlerTest, ReportFileFallsBackToTheDefaultNameOnceThenAbandons) {
  program.errors.reportFileName = "C:\\NOSUCH\\LIST.TXT";
  EXPECT_EQ(handleError(program, errorCode::pathNotFound, Step::runReportFile), continueAt(Step::runReportFile));
  EXPECT_EQ(program.errors.reportFileName, "C:\\WORK\\CATLABEL.TXT");
  console.script("k");
  EXPECT_EQ(handleError(program, errorCode::pathNotFound, Step::runReportFile), abandon);
  // The last argument is the end column: 24 to 44 holds the 21 characters of the text. The box is
  // still up after the call, and it names the report file's drive C:, not the current A:.
  EXPECT_EQ(console.rowText(20, 24, 44), "Problem with Drive C:");
  EXPECT_EQ(program.screen.messageTimer, 1.0);
}

// A drive in the report name comes first, so B:\LIST.TXT gives B:, while LIST.TXT has none and
// falls back to the current drive A:. The # marks the place where the drive is filled in.
TEST_F(ErrorHandlerTest, TheBoxesOfAReportFileNameItsOwnDrive) {
  const std::pair<int, std::string> boxes[] = {
      {errorCode::permissionDenied, "Disk in Drive # is Write Protected"},
      {errorCode::deviceIoError, "Problem with Drive #"},
      {errorCode::diskFull, "Disk in Drive # is Full"}};
  const std::pair<std::string, std::string> cases[] = {{"B:\\LIST.TXT", "B:"}, {"LIST.TXT", "A:"}};
  for (const auto& [code, text] : boxes) {
    for (const auto& [reportName, drive] : cases) {
      catlabel::testing::SnapshotConsole screen;
      Program fresh(screen, disk, handleError);
      fresh.settings.driveSpec = "A:";
      fresh.errors.reportFileName = reportName;
      // One key suits the three boxes: q stops at the full disk box, where k would lead to a
      // retry, and the other two abandon whatever the key.
      screen.script("q");
      EXPECT_EQ(handleError(fresh, code, Step::runReportFile), abandon);
      std::string shown = text;
      shown.replace(shown.find('#'), 1, drive);
      EXPECT_TRUE(screen.wasShown(20, 24, shown)) << code << " " << reportName;
    }
  }
}

// The three codes continue at the same step, so the decision does not tell a file that is merely
// short from a damaged one; the flag does.
TEST_F(ErrorHandlerTest, OnlyADamagedSettingsFileIsMarkedForKeeping) {
  const std::pair<int, bool> cases[] = {
      {errorCode::inputPastEnd, false}, {errorCode::overflow, true}, {errorCode::typeMismatch, true}};
  for (const auto& [code, damaged] : cases) {
    Program fresh(console, disk, handleError);
    EXPECT_EQ(handleError(fresh, code, Step::readFormatsOptionsAndDrive), continueAt(Step::closeSettingsFile)) << code;
    EXPECT_EQ(fresh.errors.settingsFileDamaged, damaged) << code;
  }
}

// A backslash is added where the directory lacks one at its end: the root has it already and gives
// D:\CATLABEL.TXT, while \WORK\OLD needs one before the file name.
TEST(DefaultReportName, StartDriveAndDirectoryWithOneBackslash) {
  ProgramState state;
  state.startDrive = 'D';
  state.startDir = "\\";
  EXPECT_EQ(defaultReportFileName(state), "D:\\CATLABEL.TXT");
  state.startDir = "\\WORK\\OLD";
  EXPECT_EQ(defaultReportFileName(state), "D:\\WORK\\OLD\\CATLABEL.TXT");
}

// For these four outcomes applyDecision must not return, so reaching the line after the call is
// reported as a failure. The last two are caught by hand because EXPECT_THROW checks just the
// type, and here the values carried by the exception count too.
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
    applyDecision(continueAt(Step::closeLaserCommandFile));
    ADD_FAILURE() << "continue went on";
  } catch (const ContinueAtStep& next) {
    EXPECT_EQ(next.step, Step::closeLaserCommandFile);
  }
}

}  // namespace
}  // namespace catlabel
