// The label placer on the in-memory console with printer port LPT1 on a
// file: the sheet map, the position and copies dialogs, the position commands
// and the resets, each stream compared with bytes written by hand.
#include <gtest/gtest.h>

#include "core/label_sheet_file.h"
#include "output/label_placer.h"
#include "output/printer_commands.h"
#include "output/printer_run_fixture.h"
#include "platform/io/cp437.h"
#include "support/crlf_lines.h"
#include "support/golden_stream.h"

namespace catlabel::testing {
namespace {

const std::string esc = "\x1B";
const std::string small = esc + "(10U" + esc + "(s0P" + esc + "(s16.66h8.5V" + esc + "&l0O" + esc + "&l0E" + esc +
                          "&l8D" + esc + "&a";
const std::string large = esc + "(10U" + esc + "(s0P" + esc + "(s10.00h12.0V" + esc + "&l0O" + esc + "&l0E" + esc +
                          "&l6D" + esc + "&a";
const std::string reset = esc + "E\r\n";

// Formats used below: 3 "3½ Comp Label" (5196, margins 0 45 91), 13 "5¼ 2 &
// Size Lab" and 15 "5¼ 2 & Date Lab" (5197, margins 11 80), 9 "5¼ Norm Label"
// (too wide), 8 "5¼ Normal" (a list).
constexpr int label5196 = 3, label5197 = 13;

// The settings directory is H:, so that CATLABEL.AVY is not on the drive listed.
struct AveryFixture : PrinterRunFixture {
  TempDir home;
  explicit AveryFixture(const std::string& lpt1 = {}) : PrinterRunFixture(lpt1) {
    disk.mapDrive('H', home.path());
    program.state.homeDir = "H:\\";
    smallDrive();
  }

  // The answers of one run: each text is typed and ended with Enter.
  void answer(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
      console.scriptText(entry);
      console.script(keys::enter);
    }
  }
  void printLabel(int format, const std::vector<std::string>& entries) {
    answer(entries);
    printOn(OutputDevice::averyLaser, format);
    EXPECT_EQ(console.keysLeft(), 0u);
  }

  // Each line of the stream that begins with ESC: the commands of the placer.
  std::vector<std::string> commandLines() const {
    std::vector<std::string> commands;
    for (const std::string& line : crlfLinesOf(stream()))
      if (!line.empty() && line[0] == '\x1B') commands.push_back(line);
    return commands;
  }
  std::string keptFile() const { return readHostFile(home / "CATLABEL.AVY"); }
  std::string shown(int row, int column, std::size_t length) const {
    return cp437ToUtf8(console.rowText(row).substr(static_cast<std::size_t>(column - 1), length));
  }
};

struct AveryRun : AveryFixture, ::testing::Test {};

// Two labels printed on a 5197 sheet: the third run's map shades positions
// 1 and 2 (cells of rows 6 and 7, columns 40 to 53 and 55 to 68, numbers at
// row 6, columns 45 and 60) and offers 3.
TEST_F(AveryRun, PrintedPositionsAreShadedAndTheNextFreeIsOffered) {
  printLabel(label5197, {"", ""});
  printLabel(label5197, {"", ""});
  console.script(keys::escape);
  printOn(OutputDevice::averyLaser, label5197);
  const std::optional<ScreenCopy> map = console.shownWith(10, 4, "use (ESC to Exit) [3]");
  ASSERT_TRUE(map);
  const auto text = [&](int row) { return cp437ToUtf8(map->textAt(row, 39, 31)); };
  EXPECT_EQ(map->textAt(3, 42, 24), "AVERY Label Sheet # 5197");
  EXPECT_EQ(text(5), "┌──────────────┬──────────────┐");
  EXPECT_EQ(text(6), "│▓▓▓▓▓ 1 ▓▓▓▓▓▓│▓▓▓▓▓ 2 ▓▓▓▓▓▓│");
  EXPECT_EQ(text(7), "│▓▓▓▓▓▓▓▓▓▓▓▓▓▓│▓▓▓▓▓▓▓▓▓▓▓▓▓▓│");
  EXPECT_EQ(text(8), "├──────────────┼──────────────┤");
  EXPECT_EQ(text(9), "│      3       │      4       │");
  EXPECT_EQ(text(10), "│              │              │");
  EXPECT_EQ(text(21), "│      11      │      12      │");
  EXPECT_EQ(text(23), "└──────────────┴──────────────┘");
  EXPECT_EQ(map->attributesAt(6, 39, 31), attributeRun(15, 1, 31));
  EXPECT_EQ(map->textAt(9, 4, 26), "Select a Label Position to");
  EXPECT_EQ(map->textAt(12, 4, 30), "Enter a negative value to mark");
  EXPECT_EQ(map->textAt(13, 4, 19), "a position as used.");
  EXPECT_EQ(map->textAt(10, 4, 35), "use (ESC to Exit) [3]? " + std::string(12, ' '));

  // Column 1 of row 1 at margin 11, column 2 at margin 80, both at line 8.
  EXPECT_EQ(commandLines(), (std::vector<std::string>{small + "11l8R", small + "80l8R"}));
  EXPECT_EQ(keptFile(), " 12 \r\n 1  1  0  0  0  0  0  0  0  0  0  0 \r\n");
}

// -5 marks position 5 of a 5196 map as used and asks again with it shaded;
// 5 is then refused. 13 and -13 are no position of a 5197 sheet.
TEST_F(AveryRun, RefusedPositionsSayWhyAndAskAgain) {
  const struct {
    int format;
    std::vector<std::string> entries;
    const char* message;
  } cases[] = {
      {label5196, {"-5", "5"}, "Position 5 was used already."},
      {label5197, {"13"}, "13 is not a valid position"},
      {label5197, {"-13"}, "13 is not a valid position"},
      {label5197, {"99999999999999"}, "99999999999 is not a valid position"},
  };
  for (const auto& c : cases) {
    AveryFixture f;
    for (const std::string& entry : c.entries) f.answer({entry});
    f.console.script(keys::escape);
    f.printOn(OutputDevice::averyLaser, c.format);
    const std::optional<ScreenCopy> refused = f.console.shownWith(6, 4, c.message);
    ASSERT_TRUE(refused) << c.message;
    EXPECT_EQ(refused->textAt(7, 4, 15), "Select another.");
    EXPECT_EQ(refused->textAt(10, 4, 21), "use (ESC to Exit) [1]") << c.message;
    EXPECT_EQ(f.stream(), "") << c.message;
  }
  AveryFixture f;
  f.answer({"-5"});
  f.console.script(keys::escape);
  f.printOn(OutputDevice::averyLaser, label5196);
  // Position 5 is label row 2, column 2: rows 12 to 16, columns 50 to 58.
  const std::optional<ScreenCopy> marked = f.console.shownWith(14, 50, "\xB2\xB2\xB2 5 \xB2\xB2\xB2");
  ASSERT_TRUE(marked);
  EXPECT_EQ(marked->textAt(12, 50, 9), std::string(9, '\xB2'));
  EXPECT_EQ(marked->textAt(16, 50, 9), std::string(9, '\xB2'));
  EXPECT_EQ(marked->textAt(14, 40, 9), "    4    ");
  EXPECT_EQ(f.keptFile(), " 9 \r\n 0  0  0  0  1  0  0  0  0  0  0  0 \r\n");
}

// Further copies take the lowest free position; the sheet filled by a copy
// is ejected at its end and the next copy starts a new one.
TEST_F(AveryRun, CopiesGoToTheLowestFreePositionsAndAFullSheetIsEjected) {
  // 5196 positions by label column and row: margins 0, 45, 91; lines 10, 34, 58.
  const struct {
    std::vector<std::string> marked;
    std::vector<std::string> commands;
    const char* kept;
  } cases[] = {
      {{}, {small + "45l58R", small + "0l10R", small + "45l10R"}, " 9 \r\n 1  1  0  0  0  0  0  1  0  0  0  0 \r\n"},
      {{"-1", "-2", "-3", "-4", "-5", "-6", "-7"},
       {small + "45l58R", small + "91l58R", esc + "E", small + "0l10R"},
       " 9 \r\n 1  0  0  0  0  0  0  0  0  0  0  0 \r\n"},
  };
  for (const auto& c : cases) {
    AveryFixture f;
    for (const std::string& entry : c.marked) f.answer({entry});
    f.printLabel(label5196, {"8", "3"});
    EXPECT_EQ(f.commandLines(), c.commands);
    EXPECT_EQ(f.keptFile(), c.kept);
    // The last copy puts the first one's screen back as soon as it is placed.
    for (const char* copy : {" 1 of 3 ", " 2 of 3 "}) EXPECT_TRUE(f.console.wasShown(14, 18, copy)) << copy;
    EXPECT_TRUE(f.console.wasShown(16, 4, "Press any key to STOP"));
    // After the last copy the screen of the first is back.
    EXPECT_EQ(f.console.rowText(3).find("AVERY"), std::string::npos);
  }
}

// Each copy is a whole label listing of its own, read from the drive again.
TEST_F(AveryRun, EveryCopyIsAWholeListing) {
  printLabel(label5197, {"", "2"});
  const std::string label = goldenStreamFile("avery_5197_format_13.txt");
  const std::string second = small + "80l8R\r\n" + label.substr(label.find("\r\n") + 2);
  EXPECT_EQ(maskedStream(stream(), 9), label + second);
}

// The eject at the end of a copy comes after the listing of that copy.
TEST_F(AveryRun, TheFullSheetIsEjectedAfterTheLabelThatFilledIt) {
  for (const char* position : {"-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10", "-11"}) answer({position});
  printLabel(label5197, {"12", "1"});
  const std::vector<std::string> lines = crlfLinesOf(stream());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), small + "80l68R");
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 11), "     4 File");
  EXPECT_EQ(lines.back(), esc + "E");
  EXPECT_EQ(keptFile(), " 0 \r\n 0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
}

// A key pressed between two copies ends the series: the map of the second
// copy shows position 8 shaded, and the key comes then.
TEST_F(AveryRun, AKeyBetweenCopiesEndsTheSeries) {
  answer({"8", "3"});
  console.whenShown(18, 50, "\xB2\xB2\xB2", {}, {Key("x")});
  printOn(OutputDevice::averyLaser, label5196);
  EXPECT_EQ(commandLines(), std::vector<std::string>{small + "45l58R"});
  EXPECT_EQ(program.labels.labelCopies, 0);
  EXPECT_EQ(console.rowText(3).find("AVERY"), std::string::npos);
  // The next run asks again.
  printLabel(label5196, {"", ""});
  EXPECT_EQ(commandLines(), (std::vector<std::string>{small + "45l58R", small + "0l10R"}));
}

// A key during the walk stops that copy's listing and the series with it.
TEST_F(AveryRun, AStoppedListingDropsTheRemainingCopies) {
  answer({"", "3"});
  console.whenShown(21, 29, "Press any Key to STOP", {}, {Key("x")});
  printOn(OutputDevice::averyLaser, label5197);
  EXPECT_EQ(commandLines(), std::vector<std::string>{small + "11l8R"});
  EXPECT_EQ(program.labels.labelCopies, 0);
  EXPECT_EQ(console.rowText(3).find("AVERY"), std::string::npos);
}

// A label format of the other size: the old sheet is reset out before the
// new map is shown.
TEST_F(AveryRun, AnotherSheetTypeSendsTheResetBeforeTheMap) {
  printLabel(label5197, {"", ""});
  const std::size_t firstLabel = stream().size();
  std::string streamWhenShown;
  console.whenShown(3, 42, "AVERY Label Sheet # 5196", [&] { streamWhenShown = stream(); }, {keys::enter, keys::enter});
  printOn(OutputDevice::averyLaser, label5196);
  EXPECT_EQ(streamWhenShown.substr(firstLabel), reset);
  EXPECT_EQ(commandLines(), (std::vector<std::string>{small + "11l8R", esc + "E", small + "0l10R"}));
}

// Formats 13 and 15 take the small set-up and the 8 lines per inch rows, and
// their labels end with the files line; a 5197 label of another format takes
// the set-up its compression asks for.
TEST_F(AveryRun, LabelFormatsTakeTheirSetUpAndRows) {
  const struct {
    int format;
    std::vector<std::string> entries;
    std::string command;
    bool padded;
  } cases[] = {
      {13, {"3", ""}, small + "11l20R", false},
      {15, {"4", ""}, small + "80l20R", false},
      {17, {"1", ""}, small + "0l8R", true},    // compressed: small pitch, margins 0 69
      {29, {"2", ""}, small + "74l8R", true},   // compressed, margins 5 74
      {5, {"6", ""}, small + "91l34R", true},   // a 5196 sheet: always the small set-up
  };
  for (const auto& c : cases) {
    AveryFixture f;
    f.printLabel(c.format, c.entries);
    const std::vector<std::string> lines = crlfLinesOf(f.stream());
    ASSERT_GE(lines.size(), 3u) << c.format;
    EXPECT_EQ(lines.front(), c.command) << c.format;
    EXPECT_EQ(lines.back().empty(), c.padded) << c.format;
  }
  AveryFixture f;
  f.printLabel(13, {"", ""});
  EXPECT_EQ(readableLines(maskedStream(f.stream(), 9)), readableLines(goldenStreamFile("avery_5197_format_13.txt")));
  EXPECT_EQ(maskedStream(f.stream(), 9), goldenStreamFile("avery_5197_format_13.txt"));
}

// A list format is refused on a cleared screen; a label too wide for the
// sheet's columns is printed only when the user says Y, then in the large
// pitch at margin 0.
TEST_F(AveryRun, UnsuitableFormatsAreRefusedOrConfirmed) {
  const std::vector<std::string> mainScreen = [&] {
    std::vector<std::string> rows;
    for (int row = 1; row <= 25; ++row) rows.push_back(console.rowText(row));
    return rows;
  }();
  console.script(Key("x"));
  printOn(OutputDevice::averyLaser, 8);
  const std::optional<ScreenCopy> refusal = console.shownWith(10, 15, "The Output Device selected is AVERY-Laser.  You must");
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->textAt(11, 15, 51), "select an AVERY LABEL format when printing on AVERY");
  EXPECT_EQ(refusal->textAt(12, 15, 51), "labels, or change the Output Device (Parameter #5).");
  EXPECT_EQ(refusal->textAt(14, 15, 28), "Press any key to continue...");
  EXPECT_EQ(refusal->textAt(1, 1, 80), std::string(80, ' '));

  console.script(Key("n"));
  printOn(OutputDevice::averyLaser, 9);
  const std::optional<ScreenCopy> question = console.shownWith(19, 22, "This size is too wide for AVERY labels");
  ASSERT_TRUE(question);
  EXPECT_EQ(question->textAt(20, 22, 35), "Do you still want to print it  [N]?");
  EXPECT_EQ(stream(), "");
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(console.rowText(row), mainScreen[static_cast<std::size_t>(row - 1)]);

  console.script(Key("y"));
  printLabel(9, {"2", ""});
  EXPECT_EQ(commandLines(), std::vector<std::string>{large + "0l6R"});
}

// Escape, Q or 0 at either question cancels: nothing is printed, and the
// sheet keeps what it had.
TEST_F(AveryRun, ACancelPrintsNothing) {
  const std::vector<std::vector<Key>> cancels = {
      {keys::escape}, {Key("q"), keys::enter}, {Key("0"), keys::enter}, {keys::enter, keys::escape},
      {keys::enter, Key("Q"), keys::enter}, {keys::enter, Key("0"), keys::enter},
  };
  for (const std::vector<Key>& keysOfRun : cancels) {
    AveryFixture f;
    for (const Key& key : keysOfRun) f.console.script(key);
    f.printOn(OutputDevice::averyLaser, label5197);
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_EQ(f.stream(), "");
    EXPECT_FALSE(f.program.labels.sheet.usedPositions[1]);
    EXPECT_EQ(f.console.rowText(3).find("AVERY"), std::string::npos);
  }
}

// The sheet that CATLABEL.AVY keeps is read at the placer's first use; a
// damaged file gives a fresh sheet.
TEST_F(AveryRun, TheKeptSheetIsReadAtFirstUse) {
  const struct {
    const char* kept;
    const char* offered;
  } cases[] = {
      {" 12 \r\n 1  1  0  0  0  0  0  0  0  0  0  0 \r\n", "use (ESC to Exit) [3]"},
      {" 12 \r\n 1  1  0  0  0  0  0  0  0 \r\n", "use (ESC to Exit) [1]"},
      {"\xFF\xFE rubbish", "use (ESC to Exit) [1]"},
  };
  for (const auto& c : cases) {
    AveryFixture f;
    f.home.file("CATLABEL.AVY", c.kept);
    f.console.script(keys::escape);
    f.printOn(OutputDevice::averyLaser, label5197);
    EXPECT_TRUE(f.console.wasShown(10, 4, c.offered)) << c.offered;
    EXPECT_FALSE(f.console.wasShown(19, 22, "Problem")) << c.offered;
  }
}

// Q at the printer error box during a series: the copies are dropped, the
// screen of the first copy is back, and the position whose command never got
// out is still free.
TEST(AveryPrinterFault, QAtThePrinterBoxEndsTheSeries) {
  AveryFixture f("/dev/full");
  f.answer({"", "3"});
  f.console.onKeyWait = [&f] {
    f.console.script(Key("q"));
    f.console.onKeyWait = nullptr;
  };
  EXPECT_THROW(f.printOn(OutputDevice::averyLaser, label5197), BackToMainScreen);
  EXPECT_TRUE(f.console.wasShown(19, 21, "There is a problem with printer LPT1"));
  EXPECT_EQ(f.program.labels.labelCopies, 0);
  EXPECT_FALSE(f.program.labels.savedScreen.has_value());
  EXPECT_EQ(f.console.rowText(3).find("AVERY"), std::string::npos);
  f.console.script(keys::escape);
  f.printOn(OutputDevice::averyLaser, label5197);
  EXPECT_TRUE(f.console.wasShown(10, 4, "use (ESC to Exit) [1]"));
}

// A pending sheet is ejected before a run on another printer device, and
// Eject Page on Avery-Laser forgets the sheet without sending more.
TEST_F(AveryRun, APendingSheetIsFinishedOrReleased) {
  printLabel(label5197, {"", ""});
  const std::size_t firstLabel = stream().size();
  printOn(OutputDevice::nonLaserPrinter, 9);
  EXPECT_EQ(stream().substr(firstLabel, 4), reset);
  EXPECT_EQ(keptFile(), " 0 \r\n 0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
  const std::size_t listing = stream().size();
  printOn(OutputDevice::nonLaserPrinter, 9);
  EXPECT_NE(stream().substr(listing, 1), esc);  // no second reset

  printLabel(label5197, {"", ""});
  ejectPage(program);
  EXPECT_EQ(stream().substr(stream().size() - 3), "\x0C\r\n");
  EXPECT_EQ(program.labels.sheet, LabelSheet{});
  EXPECT_EQ(keptFile(), " 0 \r\n 0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
  const std::size_t ejected = stream().size();
  printOn(OutputDevice::nonLaserPrinter, 9);
  EXPECT_NE(stream().substr(ejected, 1), esc);
}

// The sleeve set-up by size and compression, the reset at the end of the run,
// and the refusal of a format without a sleeve margin.
TEST_F(AveryRun, SleeveSetUpAndReset) {
  const struct {
    int format;
    std::string setUp;
  } cases[] = {
      // "5¼ Compressed": sizeCode 12, compressed, sleeve margin 21.
      {10, esc + "E" + esc + "(10U" + esc + "(s0P" + esc + "(s16.66h8.5V" + esc + "&l0" + "2o44e8D" + esc + "&a21l0R"},
      // "5¼ Normal": sizeCode 11, not compressed, margin 17.
      {8, esc + "E" + esc + "(10U" + esc + "(s0P" + esc + "(s10.00h12.0V" + esc + "&l" + "2o44e6D" + esc + "&a17l0R"},
      // "3½ Compressed": sizeCode 1, margin 44.
      {2, esc + "E" + esc + "(10U" + esc + "(s0P" + esc + "(s16.66h8.5V" + esc + "&l" + "2o44e8D" + esc + "&a44l0R"},
  };
  for (const auto& c : cases) {
    AveryFixture f;
    f.console.script(keys::enter);
    f.printOn(OutputDevice::sleeveOnLj3, c.format);
    const std::vector<std::string> lines = crlfLinesOf(f.stream());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), c.setUp) << c.format;
    EXPECT_EQ(lines[1].substr(0, 1), "\xDA") << c.format;  // the top border of the list
    EXPECT_EQ(lines.back(), esc + "E") << c.format;
    const std::optional<ScreenCopy> prompt = f.console.shownWith(17, 11, "Insert an 8\xAB x 5\xAB sheet in a PLAIN PAPER SLEEVE (not Tyvek)");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->textAt(18, 11, 57), "before inserting the bottom edge of the sleeve first into");
    EXPECT_EQ(prompt->textAt(19, 11, 58), "the LaserJet III.  Press return to continue, ESC to Quit? ");
    EXPECT_EQ(f.console.rowText(19, 8, 70), std::string(63, ' '));
  }
  for (const Key& quit : {keys::escape, Key("q")}) {
    AveryFixture f;
    f.console.script(quit);
    if (quit != keys::escape) f.console.script(keys::enter);
    f.printOn(OutputDevice::sleeveOnLj3, 10);
    EXPECT_EQ(f.stream(), "");
  }
  // "8½ x 11 Page" has no sleeve margin: Escape only clears the field, Enter quits.
  AveryFixture f;
  f.console.script({keys::escape, keys::enter});
  f.printOn(OutputDevice::sleeveOnLj3, 1);
  EXPECT_EQ(f.stream(), "");
  const std::optional<ScreenCopy> refusal = f.console.shownWith(18, 18, "Size not suitable for printing on a disk sleeve");
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->textAt(19, 18, 22), "Press return to Quit? ");
}

}  // namespace
}  // namespace catlabel::testing
