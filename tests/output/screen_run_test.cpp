// Print runs on the Screen device: the box on a cleared screen, its head
// options, a stop during the walk, the pause prompt, the saved screen, and
// the drive checks.
#include <gtest/gtest.h>

#include "output/screen_listing.h"
#include "errors/error_handler.h"
#include "output/listing_head.h"
#include "core/number_format.h"
#include "output/print_run_fixture.h"
#include "ui/command_loop.h"

namespace catlabel::testing {
namespace {

// Border style 3 draws with plain characters: "-" lines and "|" sides.
const std::string top = std::string(14, ' ') + std::string(50, '-') + std::string(16, ' ');
const std::string rule = std::string(14, ' ') + "|" + std::string(48, '-') + "|" + std::string(16, ' ');

// A box line: the text at its column between the sides.
std::string boxLine(int column = 16, const std::string& text = {}) {
  std::string row(80, ' ');
  row[14] = '|';
  row[63] = '|';
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row;
}

std::string entryLine(const std::string& nameText, const std::string& size) {
  return boxLine(19, nameText + std::string(10 - size.size(), ' ') + size + "  05/17/94  10:30:00");
}

std::string headerLine(const std::string& path, const std::string& bytes) {
  return boxLine(17, path + std::string(27 - path.size(), ' ') + std::string(12 - bytes.size(), ' ') + bytes +
                         " BYTES");
}

const std::string createdBy = boxLine(42, "Created by CATLABEL");
const std::string promptLine = "Press Any Key to Continue" + std::string(55, ' ');

class ScreenRun : public ::testing::Test, protected PrintRunFixture {
 protected:
  void SetUp() override {
    settings.borderStyle = 3;
    file("B.TXT", "0123456789");
    file("A.TXT", "01234");
    file("SUB/C.TXT", "012");
  }
  // The screen as it stood at the "Press Any Key to Continue" prompt, from
  // row 1 to the prompt's row.
  std::vector<std::string> boxAtPrompt() const {
    for (const ScreenCopy& copy : console.snapshots)
      for (std::size_t row = 0; row < copy.text.size(); ++row)
        if (copy.text[row] == promptLine) return {copy.text.begin(), copy.text.begin() + static_cast<long>(row) + 1};
    return {"(no prompt)"};
  }
  const std::vector<std::string> walk = {
      headerLine("A:\\", "15"),  entryLine("A       .TXT", "5"), entryLine("B       .TXT", "10"), boxLine(),
      headerLine("A:\\SUB", "3"), entryLine("C       .TXT", "3"),
  };
  static std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }
};

TEST_F(ScreenRun, DrawsTheDriveInABoxAndPutsTheScreenBackAfterTheKey) {
  console.setColour(14, 4);
  console.locate(3, 3);
  console.printText("the main screen");
  const SavedRect before = console.saveRect(1, 1, 25, 80);
  screenRun();
  EXPECT_EQ(boxAtPrompt(), join({{top, rule}, walk, {rule, createdBy, top, promptLine}}));
  const std::optional<ScreenCopy> shown = console.shownWith(1, 15, std::string(50, '-'));
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->attributesAt(1, 1, 80), attributeRun(7, 1, 80));
  EXPECT_EQ(console.saveRect(1, 1, 25, 80).cells, before.cells);
  EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(ScreenRun, TheHeadShowsWhatTheOptionsAskFor) {
  settings.printFileNames = false;
  const std::string dateLine = boxLine(30, "04-04-1992   12:00:00");
  struct Case {
    const char* what;
    std::string title;
    int blankLineAtTop, titleUnderline, dateTimeAtTop;
    std::vector<std::string> head;
  };
  const std::vector<Case> cases = {
      {"nothing", "", 0, 1, 0, {top, rule}},
      {"no separator without anything at TOP", "DISK ONE", 0, 1, 0, {top, boxLine(37, "DISK ONE"), rule}},
      {"separator under the title", "DISK ONE", 0, 1, 1, {top, boxLine(37, "DISK ONE"), rule, dateLine, rule}},
      {"no separator without a title", "", 0, 1, 1, {top, dateLine, rule}},
      {"blank line, no underline", "DISK ONE", 1, 0, 1, {top, boxLine(), boxLine(37, "DISK ONE"), dateLine, rule}},
      // 48 characters from column 17 would cover the right side.
      {"long title inside the box", std::string(60, 'T'), 0, 0, 0, {top, boxLine(17, std::string(47, 'T')), rule}},
  };
  for (const Case& c : cases) {
    console.snapshots.clear();
    console.setClock(12 * 3600);
    program.screen.listTitle = c.title;
    settings.blankLineAtTop = c.blankLineAtTop;
    settings.titleUnderline = c.titleUnderline;
    settings.dateTimeAtTop = c.dateTimeAtTop;
    screenRun();
    EXPECT_EQ(boxAtPrompt(), join({c.head, {createdBy, top, promptLine}})) << c.what;
  }
}

TEST_F(ScreenRun, TheFreeSpaceLineShowsTheDrivesFigures) {
  settings.printFileNames = false;
  settings.totalSpaceAtTop = true;
  screenRun();
  const DiskTotals totals = diskTotals(disk.freeSpace("A:"));
  EXPECT_EQ(program.run.totalBytes, totals.totalBytes);
  const std::vector<std::string> box = boxAtPrompt();
  ASSERT_GE(box.size(), 6u);
  // A disk too large for the pictures has its figures rounded: the box
  // keeps its side whatever the host's disk.
  const std::string figures = freeSpaceLine(program.run, pictures::screenTotal, pictures::screenFree, formatFitted);
  EXPECT_EQ(figures.size(), 46u) << figures;
  EXPECT_EQ(box[1], boxLine(16, figures));
}

TEST_F(ScreenRun, AStopDuringTheWalkStillDrawsTheFootButNoTotals) {
  settings.dateTimeAtBottom = true;
  settings.outputDevice = OutputDevice::screen;
  console.script("q");  // found by the pause check after the root's header
  console.scriptPause(30);
  console.script("x");
  printRun(program, questions);
  EXPECT_EQ(boxAtPrompt(), join({{top, rule, walk[0]}, {createdBy, top, promptLine}}));
  EXPECT_EQ(console.sounds(), std::vector<int>{9});
}

TEST_F(ScreenRun, TheTotalsLineFollowsACompleteWalk) {
  settings.dateTimeAtBottom = true;
  console.setClock(8 * 3600 + 0.5);
  screenRun();
  const std::vector<std::string> box = boxAtPrompt();
  ASSERT_GE(box.size(), 4u);
  EXPECT_EQ(box[box.size() - 4], boxLine(23, " 3 Files   04-04-1992   08:00:0"
                                             "0"));
}

TEST_F(ScreenRun, AFullScreenPausesWithThePromptOnRow25) {
  for (char letter = 'D'; letter <= 'Z'; ++letter) file(std::string(1, letter) + ".TXT", "x");
  settings.outputDevice = OutputDevice::screen;
  console.scriptPause(5);  // the pause prompt waits for this key
  console.script("x");
  console.scriptPause(30);
  console.script("x");
  printRun(program, questions);
  const std::optional<ScreenCopy> paused =
      console.shownWith(25, 10, "Enter Q to Quit, N for Nonstop or ANY Key to continue?");
  ASSERT_TRUE(paused.has_value());
  EXPECT_EQ(paused->text[2], headerLine("A:\\", "38"));
  EXPECT_EQ(paused->text[22], entryLine("U       .TXT", "1"));
  EXPECT_EQ(paused->attributesAt(25, 10, 54), attributeRun(14, 1, 54));
  EXPECT_EQ(console.keysLeft(), 0u);
}

// The pause waits until the box is full: below a head of five lines the
// listing fits without a prompt, in the session's second run as in its first.
TEST_F(ScreenRun, EveryRunOfTheSessionFillsTheBoxBeforeItsFirstPause) {
  for (char letter = 'D'; letter <= 'M'; ++letter) file(std::string(1, letter) + ".TXT", "x");
  settings.outputDevice = OutputDevice::screen;
  settings.totalSpaceAtTop = true;
  settings.dateTimeAtTop = true;
  drawMainScreen(program);
  for (int run = 1; run <= 2; ++run) {
    console.snapshots.clear();
    console.script("p");
    console.scriptPause(30);
    console.script("x");
    EXPECT_NO_THROW(commandTurn(program)) << "run " << run;
    EXPECT_FALSE(console.wasShown(25, 10, std::string(pausePromptText))) << "run " << run;
    EXPECT_EQ(console.keysLeft(), 0u) << "run " << run;
  }
}

TEST_F(ScreenRun, AnUnknownDriveEndsTheRunBeforeAnythingIsDrawn) {
  settings.driveSpec = "Q:";
  settings.outputDevice = OutputDevice::screen;
  console.locate(19, 26);
  console.script("k");
  EXPECT_THROW(printRun(program, questions), BackToMainScreen);
  EXPECT_EQ(console.rowText(19, 26, 44), "Drive Q:: Not Found");
  EXPECT_EQ(console.rowText(20, 1, 24), "Press Any Key to Restart");
  EXPECT_EQ(console.sounds(), std::vector<int>{7});
  EXPECT_EQ(console.keysLeft(), 0u);
}

// The printer devices list to the printer channel, one job a run, and the
// screen keeps the main screen beneath the progress box.
TEST_F(ScreenRun, APrinterDeviceListsToThePrinterChannelNotTheScreen) {
  file("README.TXT", "hello\r\n");
  const std::string rowBefore = console.rowText(10);
  // Avery-Laser last: a run on another printer device after it ejects its
  // sheet first, a job of its own.
  for (int device : {0, 3, 5, 4}) {
    console.clearSounds();
    settings.outputDevice = deviceFromNumber(device);
    // Avery-Laser asks for a label format's position and copies (Enter
    // takes the offered ones); the sleeve asks for the sleeve.
    if (device == 4) {
      settings.formatNumber = 13;
      console.script({keys::enter, keys::enter});
    }
    if (device == 5) console.script(keys::enter);
    printRun(program, questions);
    EXPECT_EQ(console.sounds(), std::vector<int>{}) << device;
    EXPECT_EQ(console.rowText(10), rowBefore) << device;
    EXPECT_TRUE(console.wasShown(20, 6, "A:\\README.TXT")) << device;  // the progress box
  }
  ASSERT_EQ(printer.jobs().size(), 4u);
  for (const std::string& job : printer.jobs()) EXPECT_NE(job.find("README  .TXT"), std::string::npos);
}

}  // namespace
}  // namespace catlabel::testing
