/*
 * Saves settings through saveSettings and saveLaserCommands and checks the files byte by byte,
 * then loads them back into a second fixture to prove that nothing is lost. Other tests make a
 * save fail, through a sink that throws, a full device or file permissions, and require the
 * previous CATLABEL.PRM to be unchanged. A failure shows in one of two ways: the save returns
 * quietly, or it shows a box and throws AbandonRoutine. Tests that depend on permissions run their
 * body in a child process and report through its exit code.
 */
#include "core/settings_save.h"

#include <gtest/gtest.h>

#include "core/settings_fields.h"
#include <sys/stat.h>
#include <unistd.h>

#include "core/laser_command_file.h"
#include "platform/io/io_error.h"
#include "core/settings_fixture.h"
#include "core/settings_load.h"
#include "errors/error_handler.h"
#include "platform/drives/unprivileged.h"

namespace catlabel {
namespace {

using catlabel::testing::SettingsFixture;

// googletest builds a new object for each test, so program, console and home start afresh every
// time. A test that needs a second, independent folder declares another SettingsFixture of its
// own.
class SettingsSaveTest : public ::testing::Test, protected SettingsFixture {};

// Gives the fields values that differ from one another, so that a round trip would show two lines
// or items that had changed places. The options line test relies on these exact values as well.
void changeEveryField(Program& program) {
  CatalogSettings& s = program.settings;
  s.fileSpec = "*.TXT";
  s.sortKey = SortKey::size, s.sortDirection = SortDirection::descending, s.outputDevice = OutputDevice::laserPrinter, s.formatNumber = 17, s.borderStyle = 5, s.reservedLong = 70000;
  // One empty list, one of several codes, and codes at both ends of a byte. After a load, lists 2
  // and 3 are expected joined in nonLaserAfter as 255, 0, 1.
  s.codes.codeLists = {std::vector<int>{}, std::vector<int>{27, 40, 115}, std::vector<int>{255}, std::vector<int>{0, 1}};
  // Rows count from 1 to 39. Row 1 gets 101 lines and is hidden, row 2 gets 102 and is not, so
  // neighbouring rows always differ in both fields.
  for (int row = 1; row <= 39; ++row) s.linesPerList[row] = 100 + row, s.formatHidden[row] = row % 2 == 1;
  // The options alternate from 1: directorySpacing gets 1, listArchives 0, dateFormat 1, and so on
  // down to blankLineAtTop with 0.
  int value = 1;
  for (const char* option : {"directorySpacing", "listArchives", "dateFormat", "commandBeepOff", "hideFormatInfo",
                             "reserved6", "reserved7", "arrowMarker", "reserved9", "totalSpaceAtTop",
                             "dateTimeAtBottom", "dateTimeAtTop", "titleUnderline", "blankLineAtTop"})
    setFieldNumber(s, settingsField(option), value++ % 2);
  // Has to follow the loop, which has just set dateFormat to 1.
  s.dateFormat = 8;
  s.labelGapSkipLines = 1234;
  s.reserved14 = -99999;
  s.printerPort = 2;
  s.printFileNames = false;
  s.driveSpec = "B:";
}

TEST_F(SettingsSaveTest, SaveThenLoadReproducesEveryField) {
  changeEveryField(program);
  saveSettings(program);
  SettingsFixture loaded;
  // Only the file's bytes pass to the second fixture, so a field that was not written would keep
  // its default there and show up in the comparison.
  loaded.write("CATLABEL.PRM", read("CATLABEL.PRM"));
  loadSettings(loaded.program);
  EXPECT_EQ(settingsFileLines(loaded.program), settingsFileLines(program));
  EXPECT_EQ(loaded.program.settings.codes.codeListText[1], " 27, 40, 115");
  // The length is given because the zero byte in the middle would otherwise end the string.
  EXPECT_EQ(loaded.program.settings.codes.nonLaserAfter, std::string("\xFF\x00\x01", 3));
  EXPECT_EQ(loaded.program.settings.dateSeparator, ".");
}

TEST_F(SettingsSaveTest, OptionsLineStandsInPrintZonesOfFourteenColumns) {
  changeEveryField(program);
  // Lines are indexed from 0, so this is the 46th line, and the drive follows at index 46. Item n
  // starts at offset (n - 1) * 14: item 13 at 168, item 14 at 182, item 19 at 252.
  const std::string options = settingsFileLines(program)[45];
  EXPECT_EQ(options.substr(0, 3), " 1 ");
  EXPECT_EQ(options.substr(14, 3), " 0 ");   // item 2 from column 15
  EXPECT_EQ(options.substr(28, 3), " 8 ");   // item 3 from column 29
  EXPECT_EQ(options.substr(168, 6), " 1234 ");  // item 13
  // The minus sign takes the place of the leading space that a positive number has.
  EXPECT_EQ(options.substr(182, 7), "-99999 ");
  EXPECT_EQ(options.substr(252), " 0 ");    // item 19, not padded
  EXPECT_EQ(settingsFileLines(program)[46], "\"B:\"");
}

TEST(ZoneStyle, PadsToTheNextZone) {
  std::string line;
  // " 5 " takes 3 columns, so 11 blanks fill the zone of 14. The second number is appended at
  // offset 14, where "-32768 " takes 7 columns and needs 7 blanks, which makes 28.
  appendZoneStyle(line, 5);
  EXPECT_EQ(line, " 5 " + std::string(11, ' '));
  appendZoneStyle(line, -32768);
  EXPECT_EQ(line.size(), 28u);
  EXPECT_EQ(line.substr(14), "-32768 " + std::string(7, ' '));
}

// A disk that fills up, or is write-protected, while the lines are written:
// the real replacing writer underneath, failing after a number of lines.
class FailingSink : public SettingsSink {
 public:
  // Takes over the real sink. Lines count from 1, so a failAtLine of 0 never matches in writeLine
  // and selects the failure in close instead.
  FailingSink(std::unique_ptr<SettingsSink> real, int failAtLine, int code)
      : real_(std::move(real)), failAtLine_(failAtLine), code_(code) {}
  void writeLine(std::string_view line) override {
    // The count goes up before the test, so with failAtLine 3 two lines reach the real sink and
    // the third does not.
    if (++lines_ == failAtLine_) throw IoError(code_);
    real_->writeLine(line);
  }
  void close() override {
    // Thrown before the real sink is closed, so that sink is destroyed with all its lines written
    // but never completed. The previous file must survive this too.
    if (failAtLine_ == 0) throw IoError(code_);  // the flush at the end fails
    real_->close();
  }

 private:
  std::unique_ptr<SettingsSink> real_;
  int failAtLine_, lines_ = 0, code_;
};

TEST_F(SettingsSaveTest, AnInterruptedSaveLeavesThePreviousFileWhole) {
  struct Case {
    int failAtLine, code;
    bool abandoned;
    std::string box;
  };
  const Case cases[] = {
      {3, 61, false, ""},  // full disk: no message
      {40, 61, false, ""},
      {0, 61, false, ""},
      {5, 70, true, "Disk in Drive D: is Write Protected"},  // the program's own drive
  };
  // The cases share one console and one folder, so the file, the sounds and the key are set up
  // again in each round.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failAtLine);
    const std::string previous = "\"*.OLD\"\r\n 2  0  0  8  2  0 \r\n";
    write("CATLABEL.PRM", previous);
    console.clearSounds();
    console.script("k");
    auto failing = [&](Program& p, const std::string& path) {
      // Wraps the sink that a normal save would use, so its own clean-up is what the checks below
      // exercise.
      return std::make_unique<FailingSink>(openReplacingSink(p, path), c.failAtLine, c.code);
    };
    if (c.abandoned) {
      EXPECT_THROW(saveSettings(program, failing), AbandonRoutine);
      EXPECT_EQ(console.sounds(), std::vector<int>{3});
    } else {
      EXPECT_NO_THROW(saveSettings(program, failing));
      EXPECT_TRUE(console.sounds().empty());
      // Takes the scripted key off the queue; left there, it could answer a box in a later case.
      console.waitKey();  // the key was not needed
    }
    EXPECT_EQ(read("CATLABEL.PRM"), previous);
    // The one entry allowed is CATLABEL.PRM itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);  // no stray file
  }
}

// A disk already full fails the very first write: still no message, and the
// save is not abandoned.
TEST_F(SettingsSaveTest, ADiskFullFromTheFirstLineGivesNoMessage) {
  // On Linux each write to /dev/full fails for lack of space. The path is ignored, so this save
  // never touches the settings file.
  auto full = [](Program& p, const std::string&) { return settingsSinkOn(p.disk.openHostForWriting("/dev/full")); };
  console.script("k");
  EXPECT_NO_THROW(saveSettings(program, full));
  EXPECT_TRUE(console.sounds().empty());
  // The key is still waiting, which proves that no box asked for one.
  EXPECT_EQ(console.keysLeft(), 1u);
}

// CI runs as root, who may write anywhere: the save runs as nobody in a child.
TEST_F(SettingsSaveTest, AReadOnlyProgramDirectoryKeepsThePreviousFile) {
  const std::string previous = "\"*.OLD\"\r\n";
  write("CATLABEL.PRM", previous);
  chmod(home.path().c_str(), 0755);
  chmod(hostFile("CATLABEL.PRM").c_str(), 0644);
  // Differs from the drive the box must name, so the check on D: below cannot pass by naming the
  // drive to be listed.
  program.settings.driveSpec = "A:";
  // A failed expectation inside the child would not reach this process, so the body returns a
  // different number for each outcome.
  const int result = testing::runUnprivileged([&] {
    // A child that owns the folder could still write to it under 0755, so it takes its own write
    // permission away. For a child that is not the owner this call fails and changes nothing, and
    // 0755 already keeps it from writing.
    if (geteuid() != 0) chmod(home.path().c_str(), 0555);
    console.script("k");
    try {
      saveSettings(program);
      return 11;
    } catch (const AbandonRoutine&) {
    }
    if (!console.wasShown(20, 24, "Disk in Drive D: is Write Protected")) return 12;  // the settings drive
    return 0;
  });
  EXPECT_EQ(result, 0) << "255 no privileges to drop, 11 not abandoned, 12 wrong box, -1 no child";
  EXPECT_EQ(read("CATLABEL.PRM"), previous);
}

// A file that may not be read leaves the defaults in place, and the save that
// would replace it is refused as a write-protected one is.
TEST_F(SettingsSaveTest, AnUnreadableFileIsLoadedAsTheDefaultsAndNeverSavedOver) {
  const std::string previous = "\"*.OLD\"\r\n";
  write("CATLABEL.PRM", previous);
  // With the folder open to everyone, creating and renaming files there would succeed, so the
  // refusal has to come from what loadSettings recorded about the unreadable file.
  chmod(home.path().c_str(), 0777);  // the folder itself would take a new file
  chmod(hostFile("CATLABEL.PRM").c_str(), 0);
  const std::string defaultSpec = program.settings.fileSpec;
  const int result = testing::runUnprivileged([&] {
    loadSettings(program);
    if (program.errors.settingsFileUnreadable != "Permission denied") return 11;
    // The file asks for *.OLD, so an unchanged file spec shows that nothing was taken from it.
    if (program.settings.fileSpec != defaultSpec) return 12;
    console.script("k");
    try {
      saveSettings(program);
      return 13;
    } catch (const AbandonRoutine&) {
    }
    if (!console.wasShown(20, 24, "Disk in Drive D: is Write Protected")) return 14;
    return 0;
  });
  EXPECT_EQ(result, 0) << "255 no privileges to drop, 11 no reason kept, 12 not the defaults, 13 saved, 14 wrong box";
  // Mode 0 shuts out the owner as well, so a test run without root could not read the file back
  // until this is undone.
  chmod(hostFile("CATLABEL.PRM").c_str(), 0644);
  EXPECT_EQ(read("CATLABEL.PRM"), previous);
}

// The first save after a damaged file was read keeps it as CATLABEL.PRM.BAD
// before it is replaced; later saves leave that copy alone. A file read
// whole is never copied.
TEST_F(SettingsSaveTest, ADamagedFileIsKeptAsBadByTheNextSaveOnly) {
  const std::string damaged = "\"*.COM\"\r\n 3  1  2  99999999  4  0 \r\n garbage\r\n";
  write("CATLABEL.PRM", damaged);
  loadSettings(program);
  saveSettings(program);
  EXPECT_EQ(read("CATLABEL.PRM.BAD"), damaged);
  std::string saved;
  for (const std::string& line : settingsFileLines(program)) saved += line + "\r\n";
  EXPECT_EQ(read("CATLABEL.PRM"), saved);
  // Makes the second save differ from the first. If it copied the file again, CATLABEL.PRM.BAD
  // would now hold the first save's lines.
  program.settings.fileSpec = "*.EXE";
  saveSettings(program);
  EXPECT_EQ(read("CATLABEL.PRM.BAD"), damaged);
  EXPECT_NE(read("CATLABEL.PRM").find("*.EXE"), std::string::npos);

  SettingsFixture clean;
  // Uses the lines of the first save, a file known to load whole, to show that an ordinary load
  // and save makes no copy.
  clean.write("CATLABEL.PRM", saved);
  loadSettings(clean.program);
  saveSettings(clean.program);
  EXPECT_FALSE(std::filesystem::exists(clean.hostFile("CATLABEL.PRM.BAD")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(clean.home.path()), {}), 1);  // no stray file
}

// A written row is a line with its number and quoted name, then its eight commands, one quoted
// line each. Three rows qualify here, which gives 27 lines.
TEST_F(SettingsSaveTest, LaserCommandFileHoldsOnlyRowsWithCommands) {
  auto& commands = program.settings.laserCommands;
  commands[3][0] = "\x1B(8U";
  // The blanks around the command must reach the file, though blanks alone in commands 1 to 7 do
  // not make a row worth writing.
  commands[3][6] = " \x1B&a5L ";
  commands[5] = {"  ", " ", "", "", "", "", "   ", ""};  // only blanks: not written
  // The literal is split because E is a hex digit and would otherwise be read as part of the
  // escape.
  commands[8][7] = "\x1B" "E";                        // command 8 alone is enough
  commands[9][7] = " ";                                // a blank command 8 counts
  saveLaserCommands(program);
  std::string expected;
  for (const std::string& line :
       {std::string("3,\"3\xAB Comp Label\""), std::string("\"\x1B(8U\""), std::string("\"\""), std::string("\"\""),
        std::string("\"\""), std::string("\"\""), std::string("\"\""), std::string("\" \x1B&a5L \""), std::string("\"\""),
        std::string("8,\"5\xAC Normal\""), std::string("\"\""), std::string("\"\""), std::string("\"\""),
        std::string("\"\""), std::string("\"\""), std::string("\"\""), std::string("\"\""), std::string("\"\x1B" "E\""),
        std::string("9,\"5\xAC Norm Label\""), std::string("\"\""), std::string("\"\""), std::string("\"\""),
        std::string("\"\""), std::string("\"\""), std::string("\"\""), std::string("\"\""), std::string("\" \"")})
    expected += line + "\r\n";
  EXPECT_EQ(read("CATLABEL.LSR"), expected);

  SettingsFixture loaded;
  loaded.write("CATLABEL.LSR", expected);
  loadSettings(loaded.program);
  EXPECT_EQ(loaded.program.settings.laserCommands[3], commands[3]);
  EXPECT_EQ(loaded.program.settings.laserCommands[8], commands[8]);
  // Row 5 was left out of the file, so its blanks come back as empty strings: the round trip is
  // exact only for rows that were written.
  EXPECT_EQ(loaded.program.settings.laserCommands[5][0], "");
}

}  // namespace
}  // namespace catlabel
