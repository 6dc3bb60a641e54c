// The real program in tmux at 80x25 catalogues a drive holding folders, a
// hidden file and a hidden folder, and ZIP, ARC and LZH archives made by the
// real archivers: to a report file (compared with a file written by hand),
// then on the screen page by page, then on the screen stopped with Q.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "e2e/tmux_session.h"
#include "output/number_format.h"
#include "platform/cp437.h"
#include "support/crlf_lines.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using testing::crlfLinesOf;
using testing::readHostFile;
using testing::writeHostFile;

constexpr const char* fileStamp = "1994-05-17 10:30:00";
constexpr const char* memberStamp = "1993-02-03 04:05:06";

bool toolsAvailable() {
  return tmuxAvailable() && testing::toolAvailable("zip") && testing::toolAvailable("arc") &&
         testing::toolAvailable("lha");
}

bool shell(const fs::path& dir, const std::string& command) { return testing::runIn(dir.string(), command); }

// The drive: files dated fileStamp, archive members dated memberStamp.
struct Fixture {
  testing::TempDir temp;
  fs::path base{temp.path()};
  fs::path drive, work, home, out;

  Fixture() {
    drive = base / "DRIVE";
    work = base / "WORK";
    home = base / "HOME";
    out = base / "OUT";
    for (const fs::path& dir : {drive, work, home, out}) fs::create_directories(dir);
  }

  bool build() {
    writeHostFile(drive / "README.TXT", "hello\r\n");
    writeHostFile(drive / ".hidden.txt", "hidden\r\n");
    writeHostFile(drive / ".git" / "CONFIG", "never listed\n");
    for (int chapter = 1; chapter <= 24; ++chapter) {
      char name[16];
      std::snprintf(name, sizeof name, "CHAP%02d.DOC", chapter);
      writeHostFile(drive / "DOCS" / name, "chapter\r\n");
    }
    writeHostFile(work / "chess.txt", "e2 e4 e7 e5\n");
    writeHostFile(work / "go.txt", "tengen\n");
    writeHostFile(work / "PONG.COM", "pong\r\n");
    writeHostFile(work / "TETRIS.DOC", "tetris rules\r\n");
    writeHostFile(work / "UNZIP.EXE", "MZ unzip\r\n");
    fs::create_directories(drive / "GAMES" / "OLD");
    const std::string stampMembers = std::string("touch -d '") + memberStamp + "' *";
    return shell(work, stampMembers) && shell(work, "zip -q -X GAMES.ZIP chess.txt go.txt") &&
           shell(work, "arc a OLD.ARC PONG.COM TETRIS.DOC") && shell(work, "lha a0 TOOLS.LZH UNZIP.EXE") &&
           shell(work, "mv GAMES.ZIP '" + (drive / "GAMES").string() + "'") &&
           shell(work, "mv OLD.ARC TOOLS.LZH '" + (drive / "GAMES" / "OLD").string() + "'") &&
           shell(drive, std::string("find . -exec touch -h -d '") + fileStamp + "' {} +");
  }
  std::uintmax_t size(const fs::path& relative) const { return fs::file_size(drive / relative); }
};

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

// The run's own figures masked: the free space and the date and time.
std::string masked(const std::string& listing) {
  static const std::regex freeSpace("\r\n[ %0-9,]{10,} Total Disk Space [ %0-9,]{10,} Bytes Free\r\n");
  static const std::regex dateTime("[0-9]{2}-[0-9]{2}-[0-9]{4}   [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n");
  std::string text = std::regex_replace(listing, freeSpace, "\r\n@FREE SPACE@\r\n", std::regex_constants::format_first_only);
  return std::regex_replace(text, dateTime, "@DATE   TIME@\r\n");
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
  if (!toolsAvailable()) GTEST_SKIP() << "tmux, zip, arc or lha is not installed";
  Fixture fixture;
  ASSERT_TRUE(fixture.build());
  TmuxSession tmux(std::string(CATLABEL_BINARY) + " --quiet --drive A=" + fixture.drive.string() + " --drive B=" +
                   fixture.out.string() + " --home " + fixture.home.string() + " A");
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();

  // Archives listed, Output Device Disk, the report file B:LIST.TXT.
  tmux.sendKeys("z 5 Right Right");
  ASSERT_TRUE(tmux.waitFor("5 - Output Device    Disk")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(tmux.waitFor("Enter a File Name? ")) << tmux.capture();
  tmux.sendKeys("Escape");  // clears the offered name
  ASSERT_TRUE(waitUntil([&] { return line(tmux.capture(), 19).find("CATLABEL.TXT") == std::string::npos; }));
  tmux.sendKeys("-l B:LIST.TXT");
  tmux.sendKeys("Enter");
  ASSERT_TRUE(waitUntil([&] { return readHostFile(fixture.out / "LIST.TXT").find("CATLABEL\r\n\r\n") != std::string::npos; }))
      << tmux.capture();
  EXPECT_EQ(crlfLinesOf(masked(readHostFile(fixture.out / "LIST.TXT"))), crlfLinesOf(expectedListing(fixture)));

  // The same drive on the screen: two pauses, then the foot.
  tmux.sendKeys("5 Left");
  ASSERT_TRUE(tmux.waitFor("5 - Output Device    Screen")) << tmux.capture();
  tmux.sendKeys("p");
  ASSERT_TRUE(tmux.waitForLine(24, pausePrompt)) << tmux.capture();
  std::string page = tmux.capture();
  EXPECT_EQ(line(page, 0), ruleRow('\xDA', '\xC4', '\xBF')) << page;
  EXPECT_NE(line(page, 1).find("Total Space"), std::string::npos) << page;
  // A disk of more than 99,999,999 bytes prints its figures whole, and the
  // side of the free-space line moves to a line of its own.
  const int spill = line(page, 2) == ruleRow('\xC3', '\xC4', '\xB4') ? 0 : 1;
  EXPECT_EQ(line(page, 2 + spill), ruleRow('\xC3', '\xC4', '\xB4')) << page;
  EXPECT_EQ(line(page, 3 + spill), headerRow("\\", 15));
  EXPECT_EQ(line(page, 4 + spill), entryRow("HIDDEN~1.TXT", "8", "05/17/94", "10:30:00"));
  EXPECT_EQ(line(page, 7 + spill), headerRow("\\DOCS", 216));
  EXPECT_EQ(line(page, 20 + spill), entryRow("CHAP13  .DOC", "9", "05/17/94", "10:30:00")) << page;
  EXPECT_EQ(line(page, 21 + spill), "");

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

}  // namespace
}  // namespace catlabel::e2e
