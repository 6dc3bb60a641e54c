#include "core/settings_load.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/settings_fixture.h"
#include "core/settings_save.h"
#include "errors/error_handler.h"

namespace catlabel {
namespace {

using catlabel::testing::crlfLines;
using catlabel::testing::SettingsFixture;

// CATLABEL.PRM as the program writes it for the defaults, with some lines
// replaced (index 0 is line 1) and only the first keepLines kept.
std::string settingsFileWith(const Program& program, const std::vector<std::pair<int, std::string>>& replaced,
                             std::size_t keepLines = 47) {
  std::vector<std::string> lines = settingsFileLines(program);
  for (const auto& [index, text] : replaced) lines[index] = text;
  lines.resize(std::min(keepLines, lines.size()));
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  return file;
}

class SettingsLoadTest : public ::testing::Test, protected catlabel::testing::SettingsFixture {
 protected:
  void writeSettings(const std::vector<std::pair<int, std::string>>& replaced, std::size_t keepLines = 47) {
    write("CATLABEL.PRM", settingsFileWith(program, replaced, keepLines));
  }
  CatalogSettings& settings = program.settings;
};

TEST_F(SettingsLoadTest, NoFilesKeepTheDefaults) {
  loadSettings(program);
  EXPECT_EQ(settings.fileSpec, "*.*");
  EXPECT_EQ(settings.sortKey, SortKey::name);
  EXPECT_EQ(settings.formatNumber, 8);
  EXPECT_EQ(settings.borderStyle, 2);
  EXPECT_EQ(settings.codes.nonLaserBefore, "\x0F\x1B\x30");
  EXPECT_EQ(settings.codes.nonLaserAfter, "\x12\x1B\x32");
  EXPECT_EQ(settings.codes.codeListText[1], " 27, 48");
  EXPECT_FALSE(settings.listArchives);
  EXPECT_EQ(settings.driveSpec, "C:");
  EXPECT_EQ(settings.laserTitleOn, "\x1B(s1s7B");
  EXPECT_EQ(settings.laserTitleOff, "\x1B(s0s0B");
  EXPECT_EQ(settings.laserTitleAdjust, 12);
  EXPECT_FALSE(settings.titleCodesLoaded);
  EXPECT_EQ(settings.dateSeparator, "/");
  for (int row = 1; row <= 39; ++row) EXPECT_EQ(settings.linesPerList[row], program.formats.rows[row].defaultLines);
}

// A double quote in a bare text item, which only a hand edit can put there,
// is dropped: saved in quotes it would shift every later value next time.
TEST_F(SettingsLoadTest, AQuoteInATextItemIsDroppedSoTheSaveLoadsBackTheSame) {
  writeSettings({{0, "A\"99999"}, {46, "B\"X"}});
  loadSettings(program);
  EXPECT_EQ(settings.fileSpec, "A99999");
  EXPECT_EQ(settings.driveSpec, "BX");
  const std::vector<std::string> saved = settingsFileLines(program);
  SettingsFixture again;
  again.write("CATLABEL.PRM", settingsFileWith(program, {}));
  loadSettings(again.program);
  EXPECT_EQ(settingsFileLines(again.program), saved);
  EXPECT_EQ(again.program.settings.sortKey, SortKey::name);
}

TEST_F(SettingsLoadTest, OutOfRangeParametersAreRepaired) {
  struct Case {
    std::string line2;
    int sortKey, sortDirection, outputDevice, formatNumber, borderStyle;
  };
  const Case cases[] = {
      {" 0  2 -1  0  0  0 ", 1, 0, 0, 2, 2},  // format 0 becomes 2, not the default 8
      {" 6 -1  6  40  6  0 ", 1, 0, 0, 2, 2},
      {" 5  1  5  39  5  0 ", 5, 1, 5, 39, 5},
      {" 1  0  0  1  1  0 ", 1, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SettingsFixture fresh;
    fresh.write("CATLABEL.PRM", settingsFileWith(fresh.program, {{1, c.line2}}));
    loadSettings(fresh.program);
    const CatalogSettings& s = fresh.program.settings;
    EXPECT_EQ((std::array<int, 5>{static_cast<int>(s.sortKey), static_cast<int>(s.sortDirection), deviceNumber(s.outputDevice), s.formatNumber, s.borderStyle}),
              (std::array<int, 5>{c.sortKey, c.sortDirection, c.outputDevice, c.formatNumber, c.borderStyle}))
        << c.line2;
  }
}

TEST_F(SettingsLoadTest, ZeroLinesPerListIsRepairedForPageFormatsOnly) {
  std::vector<std::pair<int, std::string>> zeroRows;
  for (int row = 1; row <= 39; ++row) zeroRows.push_back({5 + row, " 0  0 "});
  writeSettings(zeroRows);
  loadSettings(program);
  for (int row = 1; row <= 39; ++row) {
    const bool page = row == 1 || row >= 34;
    EXPECT_EQ(settings.linesPerList[row], page ? program.formats.rows[row].defaultLines : 0) << row;
  }
}

TEST_F(SettingsLoadTest, OutOfRangeOptionsAreRepaired) {
  // Items: 1 spacing 2 archives 3 date 4 beep 5 info 6 7 8 arrow 9 10 total
  // 11 dateBottom 12 dateTop 13 gap 14 15 port 16 underline 17 blank 18 names 19.
  writeSettings({{45, " 5  7  4  1  1  3  4  1  9  2  2  2 -3  77  3  2  5  9  1 "}});
  loadSettings(program);
  // No repair for these: not to 0, which is Yes; 5 and 7 stand for No.
  EXPECT_FALSE(settings.directorySpacing);
  EXPECT_FALSE(settings.listArchives);
  EXPECT_EQ(settings.dateFormat, 4);
  EXPECT_EQ(settings.dateOrder, DateOrder::dayMonthYear);
  EXPECT_EQ(settings.dateSeparator, "-");
  EXPECT_EQ(settings.reserved6, 3);
  EXPECT_EQ(settings.reserved14, 77);
  EXPECT_TRUE(settings.totalSpaceAtTop);
  EXPECT_TRUE(settings.dateTimeAtBottom);
  EXPECT_FALSE(settings.dateTimeAtTop);
  EXPECT_EQ(settings.labelGapSkipLines, 0);
  EXPECT_EQ(settings.printerPort, 0);
  EXPECT_FALSE(settings.titleUnderline);
  EXPECT_FALSE(settings.blankLineAtTop);
  EXPECT_TRUE(settings.printFileNames);
}

// The options that are not repaired read a stray number as 1: the beep is
// off, the format information hidden and the arrow shown, as when the file
// says 1, and a save writes 1.
TEST_F(SettingsLoadTest, AStrayNumberOfAnUnrepairedOptionMeansWhatOneMeans) {
  writeSettings({{45, " 0  0  0  5  6  0  0  7  0  0  0  0  0  0  0  0  0  0  0 "}});
  loadSettings(program);
  EXPECT_TRUE(settings.commandBeepOff);
  EXPECT_TRUE(settings.hideFormatInfo);
  EXPECT_TRUE(settings.arrowMarker);
  std::string written = settingsFileLines(program)[45];
  written.erase(std::remove(written.begin(), written.end(), ' '), written.end());
  EXPECT_EQ(written, "0001100100000000000");
}

// Which number stands for Yes differs from option to option; the program
// sees only Yes or No, and a save writes the option's own number back.
TEST_F(SettingsLoadTest, EachYesNoOptionReadsItsOwnNumberForYes) {
  using S = CatalogSettings;
  const struct {
    bool S::*option;
    bool yesAtZero;
  } cases[] = {{&S::directorySpacing, true}, {&S::listArchives, true},    {&S::commandBeepOff, false},
               {&S::hideFormatInfo, false},  {&S::arrowMarker, false},    {&S::totalSpaceAtTop, true},
               {&S::dateTimeAtBottom, true}, {&S::dateTimeAtTop, false},  {&S::titleUnderline, false},
               {&S::blankLineAtTop, false},  {&S::printFileNames, true}};
  // Items: 1 spacing 2 archives 3 date 4 beep 5 info 6 7 8 arrow 9 10 total
  // 11 dateBottom 12 dateTop 13 gap 14 15 port 16 underline 17 blank 18 names 19.
  const std::string zeros = " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ";
  const std::string ones = " 1  1  0  1  1  0  0  1  0  1  1  1  0  0  0  1  1  1  0 ";
  for (const std::string& line : {zeros, ones}) {
    SettingsFixture fresh;
    fresh.write("CATLABEL.PRM", settingsFileWith(fresh.program, {{45, line}}));
    loadSettings(fresh.program);
    for (const auto& c : cases) EXPECT_EQ(fresh.program.settings.*c.option, c.yesAtZero == (line == zeros)) << line;
    std::string written = settingsFileLines(fresh.program)[45];
    written.erase(std::remove(written.begin(), written.end(), ' '), written.end());
    std::string read = line;
    read.erase(std::remove(read.begin(), read.end(), ' '), read.end());
    EXPECT_EQ(written, read);
  }
}

// Start-up opens the channel on the saved port, afresh: width 80, column 0,
// and the ports without a target keep their files in the settings directory.
TEST_F(SettingsLoadTest, ThePrinterChannelOpensOnTheSavedPort) {
  writeSettings({{45, " 0  1  0  0  0  0  0  0  0  0  0  0  0  0  2  0  0  0  0 "}});
  program.printerColumns = LineState{7, LineState::noLimit};
  loadSettings(program);
  EXPECT_TRUE(printer.isOpen());
  EXPECT_EQ(printer.port(), 2);
  EXPECT_EQ(printer.opens(), 1);
  EXPECT_EQ(printer.defaultDirectory(), home.path());
  EXPECT_EQ(program.printerColumns.column, 0);
  EXPECT_EQ(program.printerColumns.width, LineState::printerWidth);
}

TEST_F(SettingsLoadTest, ADateFormatOutsideTheTableFallsBackToTheFirst) {
  writeSettings({{45, " 0  1  12  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 "}});
  loadSettings(program);
  EXPECT_EQ(settings.dateFormat, 0);
  EXPECT_EQ(settings.dateSeparator, "/");
}

TEST_F(SettingsLoadTest, ALongCodeListGrowsItsStorage) {
  std::string line = " 45 ";
  for (int code = 1; code <= 45; ++code) line += " " + std::to_string(code) + " ";
  writeSettings({{2, line}});
  loadSettings(program);
  ASSERT_EQ(settings.codes.codeLists[0].size(), 45u);
  EXPECT_EQ(settings.codes.codeLists[0][44], 45);
  EXPECT_EQ(settings.codes.nonLaserBefore.size(), 47u);  // and list 2's two codes
  EXPECT_EQ(settings.codes.codeLists[1], (std::vector<int>{27, 48}));
}

TEST_F(SettingsLoadTest, AFileEndingAfterLineTwoKeepsWhatWasRead) {
  writeSettings({{0, "\"*.COM\""}, {1, " 3  1  2  10  4  0 "}}, 2);
  loadSettings(program);
  EXPECT_EQ(settings.fileSpec, "*.COM");
  EXPECT_EQ(settings.formatNumber, 10);
  EXPECT_EQ(settings.codes.codeLists[3], (std::vector<int>{27, 50}));
  EXPECT_EQ(settings.linesPerList[10], 40);
  EXPECT_EQ(settings.driveSpec, "C:");
}

// A damaged number ends the reading where it stands, as the end of the file
// would: what was read before it stays and the rest keeps its defaults, with
// no box, and the file is marked to be kept aside. A code list count of two
// thousand million is refused before any storage is grown for it.
TEST_F(SettingsLoadTest, ADamagedNumberEndsTheFileThereWithoutABox) {
  struct Case {
    int line;  // index 0 is line 1
    std::string text;
    int sortDirection, formatNumber;
  };
  const Case cases[] = {
      {1, " 3  1  40000  10  4  0 ", 1, 8},  // beyond 16 bits
      {1, " 3  x  2  10  4  0 ", 0, 8},      // no number at all
      {1, " 3  1  2.5x  10  4  0 ", 1, 8},   // bytes after the number
      {1, " 3  1  2  10  4  1E99 ", 1, 10},  // beyond any whole number
      {2, " 2000000000  15 ", 1, 10},
      {7, " ABC  0 ", 1, 10},                // the lines per list of format row 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SettingsFixture fresh;
    std::vector<std::pair<int, std::string>> lines = {{0, "\"*.COM\""}, {1, " 3  1  2  10  4  0 "}};
    if (c.line == 1)
      lines[1].second = c.text;
    else
      lines.push_back({c.line, c.text});
    fresh.write("CATLABEL.PRM", settingsFileWith(fresh.program, lines));
    EXPECT_NO_THROW(loadSettings(fresh.program));
    const CatalogSettings& loaded = fresh.program.settings;
    EXPECT_EQ(loaded.fileSpec, "*.COM");
    EXPECT_EQ(loaded.sortKey, SortKey::date);
    EXPECT_EQ(static_cast<int>(loaded.sortDirection), c.sortDirection);
    EXPECT_EQ(loaded.formatNumber, c.formatNumber);
    EXPECT_EQ(loaded.codes.codeLists[3], (std::vector<int>{27, 50}));
    EXPECT_LE(loaded.codes.codeLists[0].capacity(), 30u);
    EXPECT_EQ(loaded.linesPerList[2], fresh.program.formats.rows[2].defaultLines);
    EXPECT_EQ(loaded.driveSpec, "C:");
    EXPECT_TRUE(fresh.program.errors.settingsFileDamaged);
    EXPECT_TRUE(fresh.console.snapshots.empty()) << "a box was shown";
  }
}

// The files kept by hand end where a number is too large for its field, as
// they do where they end early: what came before stays, and the start goes on.
TEST_F(SettingsLoadTest, AnOverflowInAHandKeptFileEndsItThereWithoutABox) {
  const std::string laserRow3 = crlfLines({"3,\"Label\"", "\"\x1B(8U\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"",
                                           "\"\"", "\"\x1B" "E\""});
  SettingsFixture fresh;
  fresh.write("CATLABEL.LSR", laserRow3 + crlfLines({"40000,\"Too far\""}));
  fresh.write("CATLABEL.TAB", "5, 99999\r\n7\r\n");
  fresh.write("CATLABEL.C1", "27, 69, -1, 27, 70000, -1\r\n");
  EXPECT_NO_THROW(loadSettings(fresh.program));
  EXPECT_TRUE(fresh.console.snapshots.empty()) << "a box was shown";
  EXPECT_EQ(fresh.program.settings.laserCommands[3][0], "\x1B(8U");
  EXPECT_EQ(fresh.program.formats.rows[1].leftMargin, 5);
  EXPECT_EQ(fresh.program.formats.rows[34].leftMargin, program.formats.rows[34].leftMargin);
  EXPECT_EQ(fresh.program.settings.titleOnCodes, "\x1B" "E");
  EXPECT_EQ(fresh.program.settings.titleOffCodes, "\x1B");
  EXPECT_TRUE(fresh.program.settings.titleCodesLoaded);
}

TEST_F(SettingsLoadTest, TitleEmphasisSequences) {
  struct Case {
    std::string file;
    std::string on, off;
    int adjust, loaded;
  };
  const Case cases[] = {
      {"27, 69, -1, 27, 70, -1\r\n", "\x1B" "E", "\x1B" "F", 2, 1},
      {"27,69,-1\r\n", "\x1B" "E", "", 1, 1},
      {"27 69\r\n", "\x1B" "E", "", 2, 0},
      {"-1 -1\r\n", "", "", -2, 1},
  };
  for (const Case& c : cases) {
    SettingsFixture fresh;
    fresh.write("CATLABEL.C1", c.file);
    loadSettings(fresh.program);
    const CatalogSettings& s = fresh.program.settings;
    EXPECT_EQ(s.titleOnCodes, c.on) << c.file;
    EXPECT_EQ(s.titleOffCodes, c.off) << c.file;
    EXPECT_EQ(s.titleCodeAdjust, c.adjust) << c.file;
    EXPECT_EQ(s.titleCodesLoaded, c.loaded) << c.file;
  }
}

TEST_F(SettingsLoadTest, PageMarginsOfThreeValuesChangeRowsOneThirtyFourAndThirtyFive) {
  write("CATLABEL.TAB", "5, 6\r\n7\r\n");
  loadSettings(program);
  EXPECT_EQ(program.formats.rows[1].leftMargin, 5);
  EXPECT_EQ(program.formats.rows[34].leftMargin, 6);
  EXPECT_EQ(program.formats.rows[35].leftMargin, 7);
  EXPECT_EQ(program.formats.rows[36].leftMargin, 23);
  EXPECT_EQ(program.formats.rows[39].leftMargin, 22);
  EXPECT_EQ(program.formats.rows[2].leftMargin, 44);
}

TEST_F(SettingsLoadTest, LaserCommandsAreReadByRowAndUnknownRowsSkipped) {
  std::string file = crlfLines({"99,\"Nowhere\"", "\"a\"", "\"b\"", "\"c\"", "\"d\"", "\"e\"", "\"f\"", "\"g\"", "\"h\"",
                                "3,\"3\xAB Comp Label\"", "\"\x1B(8U\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"",
                                "\"\x1B&a5L, x\"", "\"\x1B" "E\""});
  write("CATLABEL.LSR", file);
  loadSettings(program);
  EXPECT_EQ(settings.laserCommands[3][0], "\x1B(8U");
  EXPECT_EQ(settings.laserCommands[3][6], "\x1B&a5L, x");
  EXPECT_EQ(settings.laserCommands[3][7], "\x1B" "E");
  for (int row = 1; row <= 39; ++row) {
    if (row == 3) continue;
    EXPECT_EQ(settings.laserCommands[row][0], "") << row;
  }
}

}  // namespace
}  // namespace catlabel
