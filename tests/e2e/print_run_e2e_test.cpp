// The real program in tmux at 80x25 catalogues a drive holding folders, a
// hidden file and a hidden folder, and ZIP, ARC and LZH archives made by the
// real archivers: to a report file (compared with a file written by hand),
// then on the screen page by page, then on the screen stopped with Q; and on
// the printer in three formats to a file port (compared with streams written
// by hand), then on a port whose spooler fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "e2e/print_run_drive.h"
#include "e2e/tmux_session.h"
#include "core/number_format.h"
#include "platform/io/cp437.h"
#include "support/crlf_lines.h"
#include "support/golden_stream.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using testing::crlfLinesOf;
using testing::readHostFile;
using Fixture = PrintRunDrive;

std::string replaced(std::string text, const std::string& token, const std::string& value) {
  for (std::size_t at; (at = text.find(token)) != std::string::npos;) text.replace(at, token.size(), value);
  return text;
}

// The hand-written listing with the archive sizes, which the archivers decide.
std::string expectedListing(const Fixture& fixture) {
  std::string text = readHostFile(fs::path(CATLABEL_SOURCE_DIR) / "tests/fixtures/print_run/LIST.TXT");
  const auto zip = fixture.size("GAMES/GAMES.ZIP"), arc = fixture.size("GAMES/OLD/OLD.ARC"),
             lzh = fixture.size("GAMES/OLD/TOOLS.LZH");
  const auto field = [](std::uintmax_t n, std::string_view picture) { return formatUsing(static_cast<long long>(n), picture); };
  text = replaced(text, "@@@@@@@GAMES", field(zip, pictures::directoryBytes));
  text = replaced(text, "@@@@@@@@@OLD", field(arc + lzh, pictures::directoryBytes));
  text = replaced(text, "@@@@@@@ZIP", field(zip, pictures::entrySize));
  text = replaced(text, "@@@@@@@ARC", field(arc, pictures::entrySize));
  return replaced(text, "@@@@@@@LZH", field(lzh, pictures::entrySize));
}

// A box line as the terminal shows it: sides at columns 15 and 64.
std::string boxRow(int column, const std::string& text) {
  std::string row(64, ' ');
  row[14] = row[63] = '\xB3';
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return cp437ToUtf8(row);
}
std::string entryRow(const std::string& nameText, const std::string& size, const std::string& date, const std::string& time) {
  return boxRow(19, nameText + std::string(10 - size.size(), ' ') + size + "  " + date + "  " + time);
}
std::string headerRow(const std::string& path, std::uintmax_t bytes) {
  return boxRow(17, "A:" + path + std::string(25 - path.size(), ' ') +
                        formatUsing(static_cast<long long>(bytes), pictures::directoryBytes) + " BYTES");
}
std::string ruleRow(char left, char middle, char right) {
  return cp437ToUtf8(std::string(14, ' ') + left + std::string(48, middle) + right);
}

const std::string pausePrompt = "         Enter Q to Quit, N for Nonstop or ANY Key to continue?";

TEST(PrintRunEndToEnd, ReportFileThenScreenPagesThenAStop) {
  if (!printRunToolsAvailable()) GTEST_SKIP() << "tmux, zip, arc or lha is not installed";
  Fixture fixture;
  ASSERT_TRUE(fixture.build());
  TmuxSession tmux(std::string(CATLABEL_BINARY) + " --quiet --drive A=" + fixture.drive.string() + " --drive B=" +
                   fixture.out.string() + " --home " + fixture.home.string() + " A");
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();

  // Archives listed, Output Device Disk, the report file B:LIST.TXT.
  ASSERT_TRUE(listArchivesToReportFile(tmux, "B:LIST.TXT", fixture.out / "LIST.TXT"));
  EXPECT_EQ(crlfLinesOf(maskedReport(readHostFile(fixture.out / "LIST.TXT"))), crlfLinesOf(expectedListing(fixture)));

  // The same drive on the screen: two pauses, then the foot.
  tmux.sendKeys("5 Left");
  ASSERT_TRUE(tmux.waitFor("5 - Output Device    Screen")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(tmux.waitForLine(24, pausePrompt)) << tmux.capture();
  std::string page = tmux.capture();
  EXPECT_EQ(line(page, 0), ruleRow('\xDA', '\xC4', '\xBF')) << page;
  EXPECT_NE(line(page, 1).find("Total Space"), std::string::npos) << page;
  // A disk of any size keeps the free-space line inside the box: a figure
  // too wide for its picture is rounded with its unit.
  const std::string spaceLine = line(page, 1);
  EXPECT_EQ(spaceLine.substr(0, 17), std::string(14, ' ') + "\xE2\x94\x82") << page;
  EXPECT_EQ(spaceLine.substr(spaceLine.size() - 3), "\xE2\x94\x82") << page;
  EXPECT_EQ(spaceLine.size(), boxRow(16, "").size()) << page;
  EXPECT_EQ(line(page, 2), ruleRow('\xC3', '\xC4', '\xB4')) << page;
  EXPECT_EQ(line(page, 3), headerRow("\\", 15));
  EXPECT_EQ(line(page, 4), entryRow("HIDDEN~1.TXT", "8", "05/17/94", "10:30:00"));
  EXPECT_EQ(line(page, 7), headerRow("\\DOCS", 216));
  EXPECT_EQ(line(page, 20), entryRow("CHAP13  .DOC", "9", "05/17/94", "10:30:00")) << page;
  EXPECT_EQ(line(page, 21), "");

  // 22 lines later the second pause, on the line of the LZH archive.
  tmux.sendKeys("Space");
  const std::string lzhRow = entryRow("TOOLS   .LZH", std::to_string(fixture.size("GAMES/OLD/TOOLS.LZH")), "05/17/94", "10:30:00");
  ASSERT_TRUE(tmux.waitFor(lzhRow)) << tmux.capture();
  ASSERT_TRUE(tmux.waitForLine(24, pausePrompt)) << tmux.capture();
  page = tmux.capture();
  EXPECT_EQ(line(page, 19), headerRow("\\GAMES\\OLD", fixture.size("GAMES/OLD/OLD.ARC") + fixture.size("GAMES/OLD/TOOLS.LZH")));
  EXPECT_EQ(line(page, 22), entryRow("tetris  .doc", "14", "02/03/93", "04:05:06"));
  EXPECT_EQ(line(page, 23), lzhRow);

  tmux.sendKeys("Space");
  ASSERT_TRUE(tmux.waitForLine(24, "Press Any Key to Continue")) << tmux.capture();
  page = tmux.capture();
  EXPECT_EQ(line(page, 23), ruleRow('\xC0', '\xC4', '\xD9'));
  EXPECT_EQ(line(page, 22), boxRow(42, "Created by CATLABEL"));
  EXPECT_TRUE(std::regex_match(line(page, 21), std::regex(" {14}\xE2\x94\x82 {7} 29 Files   [0-9-]{10}   [0-9:]{8} {8}\xE2\x94\x82")))
      << page;
  EXPECT_EQ(line(page, 20), ruleRow('\xC3', '\xC4', '\xB4'));
  EXPECT_EQ(line(page, 19), entryRow("unzip   .exe", "10", "02/03/93", "04:05:06"));
  tmux.sendKeys("x");
  ASSERT_TRUE(tmux.waitFor("F10 or ESC - Quit CATLABEL")) << tmux.capture();

  // Q at the first pause: the rest of DOCS without a pause, no further
  // directory, and the foot without the totals.
  tmux.sendKeys("p");
  ASSERT_TRUE(tmux.waitForLine(24, pausePrompt)) << tmux.capture();
  tmux.sendKeys("q");
  ASSERT_TRUE(tmux.waitForLine(24, "Press Any Key to Continue")) << tmux.capture();
  page = tmux.capture();
  EXPECT_EQ(line(page, 21), entryRow("CHAP24  .DOC", "9", "05/17/94", "10:30:00")) << page;
  EXPECT_EQ(line(page, 22), boxRow(42, "Created by CATLABEL"));
  EXPECT_EQ(line(page, 23), ruleRow('\xC0', '\xC4', '\xD9'));
  tmux.sendKeys("x");
  ASSERT_TRUE(tmux.waitFor("F10 or ESC - Quit CATLABEL")) << tmux.capture();
  tmux.sendKeys("F10");
}

// A printer stream written by hand for the fixture drive, with the archive
// sizes that the archivers decided in place of their tokens.
std::string expectedPrinterStream(const Fixture& fixture, const std::string& name) {
  std::string text = readHostFile(fs::path(CATLABEL_SOURCE_DIR) / "tests/fixtures/print_run" / name);
  const auto zip = fixture.size("GAMES/GAMES.ZIP"), arc = fixture.size("GAMES/OLD/OLD.ARC"),
             lzh = fixture.size("GAMES/OLD/TOOLS.LZH");
  const auto field = [](std::uintmax_t n, std::string_view picture) { return formatFitted(static_cast<long long>(n), picture); };
  text = replaced(text, "@@@@@@@GAMES", field(zip, pictures::directoryBytes));  // the page's totals first
  text = replaced(text, "@@@@@@@@@OLD", field(arc + lzh, pictures::directoryBytes));
  text = replaced(text, "@@@@@@GAMES", field(zip, "##########,"));
  text = replaced(text, "@@@@@@@@OLD", field(arc + lzh, "##########,"));
  text = replaced(text, "@@@@@@@ZIP", field(zip, pictures::entrySize));
  text = replaced(text, "@@@@@@@ARC", field(arc, pictures::entrySize));
  text = replaced(text, "@@@@@@@LZH", field(lzh, pictures::entrySize));
  return testing::goldenStream(text);
}

// Three formats to a file port, each run appended as its own listing; then
// a port whose spooler fails: the countdown, the printer error box, and Q
// back to a whole main screen that no output of the spooler has touched.
TEST(PrintRunEndToEnd, ThreeFormatsToAFilePortThenAPortThatFails) {
  if (!printRunToolsAvailable()) GTEST_SKIP() << "tmux, zip, arc or lha is not installed";
  Fixture fixture;
  ASSERT_TRUE(fixture.build());
  const fs::path port = fixture.out / "LPT1.PRN";
  TmuxSession tmux(std::string(CATLABEL_BINARY) + " --quiet --drive A=" + fixture.drive.string() + " --home " +
                   fixture.home.string() + " --port LPT1=" + port.string() +
                   " --port 'LPT2=|echo noise; echo noise >&2; exit 1' A");
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();
  const std::string expected = expectedPrinterStream(fixture, "PRINTER_P5.txt") +
                               expectedPrinterStream(fixture, "PRINTER_L3X5.txt") +
                               expectedPrinterStream(fixture, "PRINTER_P8.txt");
  const auto printed = [&] { return maskedPrinterStream(readHostFile(port)); };
  const auto printedUpTo = [&](std::size_t length) {
    return waitUntil([&] { return printed().size() >= length; });
  };

  tmux.sendKeys("z");
  ASSERT_TRUE(tmux.waitFor("Z - ZIP   Yes")) << tmux.capture();
  tmux.sendKeys("p");  // NonLaser Printer, 5¼ Normal
  ASSERT_TRUE(printedUpTo(expectedPrinterStream(fixture, "PRINTER_P5.txt").size())) << tmux.capture();
  tmux.sendKeys("6 " + [] {
    std::string steps;
    for (int step = 0; step < 19; ++step) steps += "Right ";
    return steps;
  }());
  ASSERT_TRUE(tmux.waitFor("6 - Format           5\u00BC 3 Across Lab") || tmux.waitFor("5¼ 3 Across Lab")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(printedUpTo(expected.size() - expectedPrinterStream(fixture, "PRINTER_P8.txt").size()));
  tmux.sendKeys("Right Right Right Right Right Right Right Right Right Right Right Right Right");
  ASSERT_TRUE(tmux.waitFor("8½ x 11 Page")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(printedUpTo(expected.size())) << tmux.capture();
  EXPECT_EQ(testing::readableLines(printed()), testing::readableLines(expected));
  EXPECT_TRUE(printed() == expected);

  const std::string mainScreen = tmux.capture();
  tmux.sendKeys("t");
  ASSERT_TRUE(tmux.waitFor("T - LPT2:")) << tmux.capture();
  tmux.sendKeys("l");
  ASSERT_TRUE(tmux.waitFor("Device Unavailable: ")) << tmux.capture();
  tmux.sendKeys("Space");  // a key during the countdown opens the box at once
  ASSERT_TRUE(tmux.waitFor("PRINTER ERROR")) << tmux.capture();
  EXPECT_NE(tmux.capture().find("Device Unavailable on LPT2"), std::string::npos) << tmux.capture();
  // The box's sound plays first and the keys typed meanwhile are dropped:
  // X (which quits the box as Q does, and does nothing on the main screen)
  // is pressed until the box goes.
  bool boxGone = false;
  for (int attempt = 0; attempt < 20 && !boxGone; ++attempt) {
    tmux.sendKeys("x");
    boxGone = waitUntil([&] { return tmux.capture().find("PRINTER ERROR") == std::string::npos; }, std::chrono::seconds(1));
  }
  ASSERT_TRUE(boxGone) << tmux.capture();
  const std::string after = tmux.capture();
  EXPECT_EQ(after.find("noise"), std::string::npos) << after;
  EXPECT_EQ(after.find("Device Unavailable"), std::string::npos) << after;
  for (int row = 0; row < 13; ++row) {
    if (row == 7) continue;  // row 8 shows the port
    EXPECT_EQ(line(after, row), line(mainScreen, row)) << row;
  }
  tmux.sendKeys("F10");
}

}  // namespace
}  // namespace catlabel::e2e
