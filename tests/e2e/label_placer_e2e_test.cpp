// The real program in tmux prints Avery labels to a file port: the map of a
// fresh 5197 sheet on the screen, the label's stream compared with the one
// written by hand; a second label; then a second start of the program finds
// the sheet as it was left, and a damaged CATLABEL.AVY gives a fresh sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "e2e/tmux_session.h"
#include "support/golden_stream.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"
#include "support/unit_figures.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;

const char* mainScreenText = "F10 or ESC - Quit CATLABEL";
const std::string mapIndent(38, ' ');  // the map starts at column 39

// The drive of the hand-written label: two files in the root, two in \GAMES.
struct LabelFixture {
  testing::TempDir temp;
  fs::path drive = fs::path(temp.path()) / "DRIVE";
  fs::path home = fs::path(temp.path()) / "HOME";
  fs::path port = fs::path(temp.path()) / "OUT" / "LPT1.PRN";

  bool build() {
    fs::create_directories(home);
    fs::create_directories(port.parent_path());
    testing::writeHostFile(drive / "README.TXT", "hello\r\n");
    testing::writeHostFile(drive / "NOTES.DOC", "twelve bytes");
    testing::writeHostFile(drive / "GAMES" / "CHESS.EXE", std::string(1234, 'c'));
    testing::writeHostFile(drive / "GAMES" / "GO.TXT", "tengen\n");
    return testing::runIn(drive.string(), "find . -exec touch -h -d '1994-05-17 10:30:00' {} +");
  }
  std::string command() const {
    return std::string(CATLABEL_BINARY) + " --quiet --drive A=" + drive.string() + " --home " + home.string() +
           " --port LPT1=" + port.string() + " A; echo DONE $?";
  }
  std::string printed() const {
    static const std::regex dateTime("[0-9]{2}-[0-9]{2}-[0-9]{4}   [0-9]{2}:[0-9]{2}:[0-9]{2}");
    static const std::regex space("[ 0-9,.kMGTB]{9} Total Space [ 0-9,.kMGTB]{9} Bytes Free");
    std::string stream = fs::exists(port) ? testing::bytesWordRestored(testing::readHostFile(port)) : std::string();
    stream = std::regex_replace(stream, dateTime, "MM-DD-YYYY   HH:MM:SS");
    return std::regex_replace(stream, space, "######### Total Space ######### Bytes Free");
  }
};

// One label at the offered position, one copy.
void printOneLabel(const TmuxSession& tmux, const std::string& offered) {
  tmux.sendKeys("p");
  ASSERT_TRUE(tmux.waitFor("use (ESC to Exit) [" + offered + "]? ")) << tmux.capture();
  tmux.sendKeys("Enter");
  ASSERT_TRUE(tmux.waitFor("How many copies  [1]? ")) << tmux.capture();
  tmux.sendKeys("Enter");
  ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
}

// The map is up: the first start shows it fresh.
std::string mapShown(const TmuxSession& tmux, const std::string& offered) {
  tmux.sendKeys("p");
  EXPECT_TRUE(tmux.waitFor("use (ESC to Exit) [" + offered + "]? ")) << tmux.capture();
  return tmux.capture();
}

void quit(const TmuxSession& tmux) {
  tmux.sendKeys("Escape");
  EXPECT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
  tmux.sendKeys("F10");
  EXPECT_TRUE(tmux.waitFor("DONE 0")) << tmux.capture();
}

TEST(LabelPlacerEndToEnd, TwoLabelsOnA5197SheetAreKnownAtTheNextStart) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  LabelFixture fixture;
  ASSERT_TRUE(fixture.build());
  const std::string label = testing::goldenStreamFile("avery_5197_format_13.txt");
  const std::string body = label.substr(label.find("\r\n") + 2);
  const std::string positionTwo = "\x1B(10U\x1B(s0P\x1B(s16.66h8.5V\x1B&l0O\x1B&l0E\x1B&l8D\x1B&a80l8R\r\n";
  {
    TmuxSession tmux(fixture.command());
    ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
    tmux.sendKeys("5 Right Right Right Right");  // NonLaser Printer to Avery-Laser
    ASSERT_TRUE(tmux.waitFor("5 - Output Device    Avery-Laser")) << tmux.capture();
    tmux.sendKeys("6 Right Right Right Right Right");  // 5¼ Normal to 5¼ 2 & Size Lab
    ASSERT_TRUE(tmux.waitFor("5\u00BC 2 & Size Lab")) << tmux.capture();

    const std::string map = mapShown(tmux, "1");
    EXPECT_EQ(line(map, 2), std::string(41, ' ') + "AVERY Label Sheet # 5197") << map;
    EXPECT_EQ(line(map, 4), mapIndent + "┌──────────────┬──────────────┐") << map;
    EXPECT_EQ(line(map, 5), mapIndent + "│      1       │      2       │") << map;
    EXPECT_EQ(line(map, 6), mapIndent + "│              │              │") << map;
    EXPECT_EQ(line(map, 7), mapIndent + "├──────────────┼──────────────┤") << map;
    EXPECT_EQ(line(map, 20), mapIndent + "│      11      │      12      │") << map;
    EXPECT_EQ(line(map, 22), mapIndent + "└──────────────┴──────────────┘") << map;
    EXPECT_EQ(line(map, 8).substr(0, 29), "   Select a Label Position to") << map;
    tmux.sendKeys("Enter");
    ASSERT_TRUE(tmux.waitFor("How many copies  [1]? ")) << tmux.capture();
    tmux.sendKeys("Enter");
    ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
    ASSERT_TRUE(waitUntil([&] { return fixture.printed().size() >= label.size(); })) << tmux.capture();
    EXPECT_EQ(testing::readableLines(fixture.printed()), testing::readableLines(label));

    printOneLabel(tmux, "2");
    ASSERT_TRUE(waitUntil([&] { return fixture.printed().size() >= 2 * label.size(); })) << tmux.capture();
    EXPECT_EQ(testing::readableLines(fixture.printed()), testing::readableLines(label + positionTwo + body));
    EXPECT_TRUE(fixture.printed() == label + positionTwo + body);
    tmux.sendKeys("F10");
    ASSERT_TRUE(tmux.waitFor("DONE 0")) << tmux.capture();
  }
  {
    TmuxSession tmux(fixture.command());
    ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
    const std::string map = mapShown(tmux, "3");
    EXPECT_EQ(line(map, 5), mapIndent + "│▓▓▓▓▓ 1 ▓▓▓▓▓▓│▓▓▓▓▓ 2 ▓▓▓▓▓▓│") << map;
    EXPECT_EQ(line(map, 6), mapIndent + "│▓▓▓▓▓▓▓▓▓▓▓▓▓▓│▓▓▓▓▓▓▓▓▓▓▓▓▓▓│") << map;
    EXPECT_EQ(line(map, 8), "   Select a Label Position to" + std::string(9, ' ') + "│      3       │      4       │") << map;
    quit(tmux);
  }
  testing::writeHostFile(fixture.home / "CATLABEL.AVY", " 12 \r\n 1  1  7  x\r\n");
  {
    TmuxSession tmux(fixture.command());
    ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
    const std::string map = mapShown(tmux, "1");
    EXPECT_EQ(line(map, 5), mapIndent + "│      1       │      2       │") << map;
    EXPECT_EQ(map.find("Problem"), std::string::npos) << map;
    quit(tmux);
  }
}

}  // namespace
}  // namespace catlabel::e2e
