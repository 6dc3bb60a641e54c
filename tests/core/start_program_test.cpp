/*
 * Checks how the program finds its home directory and drive at the start, and what it leaves
 * behind at the end. The path and command line rules are tested as tables on plain functions. The
 * other tests run the whole interactive program on a scripted console, or call quitProgram
 * directly. Both end by throwing EndProgram, which each test catches before it looks at the
 * settings, the screen and the current directory.
 */
#include "core/start_program.h"
#include "ui/interactive_program.h"

#include <gtest/gtest.h>

#include "core/parameter_texts.h"
#include "core/settings_fixture.h"
#include "errors/error_handler.h"

namespace catlabel {
namespace {

using catlabel::testing::readHostFile;
using catlabel::testing::SettingsFixture;

// A path with a backslash is cut after the last one, and the start directory then plays no part.
// The result ends in exactly one backslash, also when the start directory is the root or empty.
TEST(StartProgram, HomeDirFromTheProgramPath) {
  struct Case {
    std::string programPath;
    int startDrive;
    std::string startDir, homeDir;
  };
  const Case cases[] = {
      {"C:\\TOOLS\\CATLABEL.EXE", 'D', "\\WORK", "C:\\TOOLS\\"},
      {"C:\\CATLABEL.EXE", 'D', "\\WORK", "C:\\"},
      {"CATLABEL.EXE", 'C', "\\", "C:\\"},  // no backslash: the start drive and directory
      {"", 'D', "\\WORK", "D:\\WORK\\"},
      {"", 'C', "", "C:\\"},  // the start directory could not be read
  };
  for (const Case& c : cases)
    EXPECT_EQ(homeDirFromProgramPath(c.programPath, c.startDrive, c.startDir), c.homeDir) << c.programPath;
}

// Normalizing trims blanks and turns letters into capitals; applying then accepts a letter only up
// to lastDriveCode. Here that is C, so "e" leaves the drive at D:, and so do "1" and "@", the
// character just before A.
TEST(StartProgram, CommandLineDrive) {
  struct Case {
    std::string commandLine;
    std::string normalized, driveSpec;
  };
  const Case cases[] = {
      {"b", "B", "B:"},   {"  a:", "A:", "A:"}, {"c:  ", "C:", "C:"}, {"/X", "/X", "D:"},
      {"d", "D", "D:"},   {"e", "E", "D:"},      {"", "", "D:"},      {"   ", "", "D:"},
      {"1", "1", "D:"},   {"@", "@", "D:"},
  };
  for (const Case& c : cases) {
    // A new program for each case, so that a drive accepted in one cannot pass for the result of
    // the next.
    MemoryConsole console;
    DiskServices disk;
    Program program(console, disk, handleError);
    program.settings.driveSpec = "D:";
    program.state.lastDriveCode = 'C';
    program.state.commandLine = normalizedCommandLine(c.commandLine);
    EXPECT_EQ(program.state.commandLine, c.normalized) << c.commandLine;
    applyCommandLineDrive(program);
    EXPECT_EQ(program.settings.driveSpec, c.driveSpec) << c.commandLine;
  }
}

class StartProgramTest : public ::testing::Test, protected SettingsFixture {
 protected:
  // The settings stay in the test's folder, never in the user's own.
  StartProgramTest() {
    disk.setProgramHostPath(home.file("catlabel"));
    disk.setHomeOverride(home.path());
  }
  // The key is queued before the run, because the program asks for it from inside the call.
  // EndProgram is the normal way out, so a plain return would fail the test.
  void runToTheEnd(std::string_view commandLine = {}) {
    console.script(keys::f10);  // the quit key of the main screen
    EXPECT_THROW(runInteractiveProgram(program, commandLine), EndProgram);
  }
};

TEST_F(StartProgramTest, WithoutSettingsFilesEveryParameterShowsItsDefault) {
  runToTheEnd();
  const auto value = [&](int number) { return parameterValueText(program, parameterFromNumber(number)); };
  EXPECT_EQ(value(1), "C:");
  EXPECT_EQ(value(2), "*.*");
  EXPECT_EQ(value(3), "Name");
  EXPECT_EQ(value(4), "Ascending");
  EXPECT_EQ(value(5), "NonLaser Printer");
  EXPECT_EQ(value(6), "5\xAC Normal");
  EXPECT_EQ(value(7), "IBM    \xC3\xC4\xC4\xC4\xB4");
  EXPECT_EQ(value(8), "28");
  EXPECT_EQ(value(9), "");
  // Index 0 is picked when archives are listed and 1 when they are not, so "No " shows that
  // listing is off by default.
  EXPECT_EQ(program.state.yesNoText[program.settings.listArchives ? 0 : 1], "No ");
  EXPECT_EQ(program.state.versionText, "2.50   4/ 4/92");
  EXPECT_EQ(program.state.createdByText, "Created by CATLABEL");
  EXPECT_EQ(program.state.lsrFileName, program.state.homeDir + "CATLABEL.LSR");
  EXPECT_EQ(program.state.lastDriveCode, 'D');
}

// The run changes no setting, so the file that quitting saves must hold the defaults alone, and
// the stored copy pins down its exact bytes.
TEST_F(StartProgramTest, QuittingWithoutSettingsFilesWritesTheDefaultFileByteForByte) {
  runToTheEnd();
  EXPECT_EQ(read("CATLABEL.PRM"), readHostFile(std::string(CATLABEL_SOURCE_DIR) + "/tests/fixtures/default_catlabel.prm"));
  // The end: grey on black, a clear screen, the cursor at row 24, column 1.
  EXPECT_EQ(console.rowText(12), std::string(80, ' '));
  EXPECT_EQ(console.cell(12, 1).attribute, Console::makeAttribute(7, 0));
  EXPECT_EQ(console.cursorRow(), 24);
  EXPECT_EQ(console.cursorColumn(), 1);
}

TEST_F(StartProgramTest, TheCommandLineDriveOverridesTheSettingsFile) {
  write("CATLABEL.PRM", std::string("\"*.*\"\r\n 1  0  0  8  2  0 \r\n"));
  // The argument passes through the same clean-up as in the table above: "  d:" becomes "D:". It
  // must then show both in the settings and in the parameter's text.
  runToTheEnd("  d:");
  EXPECT_EQ(program.settings.driveSpec, "D:");
  EXPECT_EQ(parameterValueText(program, Parameter::diskDrive), "D:");
}

TEST_F(StartProgramTest, QuittingGoesBackToTheStartDriveAndDirectory) {
  home.dir("WORK");
  program.state.startDrive = 'D';
  program.state.startDir = "\\WORK";
  // Moves away from the start drive first; otherwise the return to D: could not be seen.
  disk.setDrive("C");
  EXPECT_THROW(quitProgram(program), EndProgram);
  EXPECT_EQ(disk.currentDrive(), 'D');
  EXPECT_EQ(disk.currentDir("D"), "\\WORK");
  EXPECT_FALSE(read("CATLABEL.PRM").empty());
}

TEST_F(StartProgramTest, QuittingWhenTheStartDirectoryIsGoneEndsNormally) {
  // The directory is never created, so changing to it fails. The drive still has to change, and
  // its current directory stays at the root.
  program.state.startDrive = 'D';
  program.state.startDir = "\\GONE";
  disk.setDrive("C");
  // No key is scripted for this run, and the blank row 20 below confirms that no message was left
  // there.
  EXPECT_THROW(quitProgram(program), EndProgram);  // no key is needed: no box is shown
  EXPECT_EQ(disk.currentDrive(), 'D');
  EXPECT_EQ(disk.currentDir("D"), "\\");
  EXPECT_EQ(console.rowText(20), std::string(80, ' '));
  EXPECT_FALSE(read("CATLABEL.PRM").empty());
}

// The host working directory may be deeper than a change-directory path may
// be long; going back to it must still end quietly.
TEST_F(StartProgramTest, QuittingGoesBackToAStartDirectoryLongerThanAPath) {
  std::string startDir;
  // Each level adds 9 characters, so eight levels make 72, above the 64 that the next line
  // requires.
  for (int level = 0; level < 8; ++level) startDir += "\\DIRECTRY";
  ASSERT_GT(startDir.size(), 64u);
  // The host folder needs a relative path with forward slashes, so the leading backslash is
  // dropped and the others are replaced.
  std::string hostDir = startDir.substr(1);
  for (char& c : hostDir)
    if (c == '\\') c = '/';
  home.dir(hostDir);
  program.state.startDrive = 'D';
  program.state.startDir = startDir;
  disk.setDrive("C");
  EXPECT_THROW(quitProgram(program), EndProgram);  // no key is needed: no box is shown
  EXPECT_EQ(disk.currentDrive(), 'D');
  EXPECT_EQ(disk.currentDir("D"), startDir);
}

}  // namespace
}  // namespace catlabel
