// The real program in tmux at 80x25: every configuration screen opened from
// the main screen and from the configuration menu, something changed in
// each, the changes found in CATLABEL.PRM and CATLABEL.LSR after quitting,
// and shown again by a second start.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/tmux_session.h"
#include "support/crlf_lines.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using testing::crlfLinesOf;
using testing::readHostFile;
using testing::writeHostFile;

struct Dirs {
  testing::TempDir temp;
  fs::path base{temp.path()};
  fs::path disk = base / "disk", home = base / "home";
  Dirs() {
    writeHostFile(disk / "README.TXT", "hello\r\n");
    writeHostFile(home / "CATLABEL.FNT", "FONT.SFP,Test font\r\n");
    writeHostFile(home / "FONT.SFP", std::string(100, 'f'));
  }
  fs::path printer() const { return base / "lpt1.prn"; }
  std::string command() const {
    return std::string(CATLABEL_BINARY) + " --quiet --drive A=" + disk.string() + " --home " + home.string() +
           " --port LPT1=" + printer().string() + " A; echo DONE $?";
  }
};

void typeText(const TmuxSession& session, const std::string& text) { session.sendKeys("-l '" + text + "'"); }

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> items;
  for (std::string item; in >> item;) items.push_back(item);
  return items;
}

// Sends the keys, then waits until the text shows.
bool press(const TmuxSession& tmux, const std::string& keys, const std::string& text) {
  tmux.sendKeys(keys);
  return tmux.waitFor(text);
}

// Row r (1 to 25) of the pane, as the user sees it.
std::string row(const TmuxSession& tmux, int r) { return line(tmux.capture(), r - 1); }

void changeEveryScreen(const TmuxSession& tmux) {
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();

  // The menu: a date format step, a toggle, a number.
  ASSERT_TRUE(press(tmux, "c", "CONFIGURATION"));
  ASSERT_TRUE(press(tmux, "4 7 9", "9 - Lines to skip at label gap?"));
  typeText(tmux, "3");
  ASSERT_TRUE(press(tmux, "Enter", "9 - Lines to skip at label gap 3")) << tmux.capture();
  EXPECT_NE(row(tmux, 9).find("DD/MM/YY"), std::string::npos) << row(tmux, 9);
  EXPECT_NE(row(tmux, 12).find("Print Date-Time at TOP    Yes"), std::string::npos) << row(tmux, 12);

  // The non-laser codes from the menu: all cleared, then list 1 typed.
  ASSERT_TRUE(press(tmux, "1", "NONLASER PRINTER CODES"));
  ASSERT_TRUE(press(tmux, "c 1", "Enter the codes for Compressed ON"));
  typeText(tmux, "27,15");
  ASSERT_TRUE(press(tmux, "Enter", "1 - Compressed ON      27, 15")) << tmux.capture();
  ASSERT_TRUE(press(tmux, "F10", "C A T L A B E L"));

  // The non-laser codes with F5: list 4 with a lone comma.
  ASSERT_TRUE(press(tmux, "F5", "NONLASER PRINTER CODES"));
  ASSERT_TRUE(press(tmux, "4", "Enter the codes for 6 Lines per Inch"));
  typeText(tmux, "27 , 50");
  ASSERT_TRUE(press(tmux, "Enter", "4 - 6 Lines per Inch   27, 0, 50")) << tmux.capture();
  ASSERT_TRUE(press(tmux, "F10", "C A T L A B E L"));

  // Laser commands with F6 on 5¼ Normal, saved with F9.
  ASSERT_TRUE(press(tmux, "F6", "LASER COMMAND SETUP"));
  typeText(tmux, "&l1O");
  ASSERT_TRUE(press(tmux, "F9 F10", "C A T L A B E L"));

  // Laser commands from the menu: the next size, then a command, saved.
  ASSERT_TRUE(press(tmux, "c 2", "LASER COMMAND SETUP"));
  ASSERT_TRUE(press(tmux, "F12", "5\u00BC Norm Label"));
  typeText(tmux, "X9");
  ASSERT_TRUE(press(tmux, "F9 F10", "C A T L A B E L"));
  EXPECT_NE(row(tmux, 10).find("6 - Format           5\u00BC Norm Label"), std::string::npos) << row(tmux, 10);

  // The format menu with F7: format 10 hidden, the cursor left on 11.
  ASSERT_TRUE(press(tmux, "F7", "Configure Format Menu"));
  ASSERT_TRUE(press(tmux, "Down Space F10", "C A T L A B E L"));
  EXPECT_NE(row(tmux, 10).find("5\u00BC Comp Label"), std::string::npos) << row(tmux, 10);

  // The format menu from the menu: the arrow marker switched on.
  ASSERT_TRUE(press(tmux, "c 3", "Configure Format Menu"));
  ASSERT_TRUE(press(tmux, "m F10", "C A T L A B E L"));

  // The font download with F3 (the font goes to the printer port) and from
  // the menu (nothing chosen).
  ASSERT_TRUE(press(tmux, "F3", "Select a Font to Download  [Quit]?"));
  EXPECT_NE(tmux.capture().find(" 1 FONT.SFP        Test font"), std::string::npos) << tmux.capture();
  typeText(tmux, "1");
  ASSERT_TRUE(press(tmux, "Enter", "C A T L A B E L")) << tmux.capture();
  ASSERT_TRUE(press(tmux, "c 5", "Select a Font to Download  [Quit]?"));
  ASSERT_TRUE(press(tmux, "Enter", "C A T L A B E L"));

  ASSERT_TRUE(press(tmux, "F10", "DONE 0")) << tmux.capture();
}

void checkSavedFiles(const Dirs& dirs) {
  const std::vector<std::string> prm = crlfLinesOf(readHostFile(dirs.home / "CATLABEL.PRM"));
  ASSERT_EQ(prm.size(), 47u);
  EXPECT_EQ(words(prm[1])[3], "11") << "the format: " << prm[1];
  EXPECT_EQ(prm[2], " 2  27  15 ");
  EXPECT_EQ(prm[3], " 0 ");
  EXPECT_EQ(prm[4], " 0 ");
  EXPECT_EQ(prm[5], " 3  27  0  50 ");
  EXPECT_EQ(words(prm[6 + 9]), (std::vector<std::string>{"40", "1"})) << "format 10 hidden";
  const std::vector<std::string> options = words(prm[45]);
  ASSERT_EQ(options.size(), 19u) << prm[45];
  EXPECT_EQ(options[2], "1") << "date format";
  EXPECT_EQ(options[7], "1") << "arrow marker";
  EXPECT_EQ(options[11], "1") << "date and time at the top";
  EXPECT_EQ(options[12], "3") << "lines to skip at a label gap";

  std::string lsr = "8,\"5\xAC Normal\"\r\n\"&l1O\"\r\n";
  for (int n = 0; n < 7; ++n) lsr += "\"\"\r\n";
  lsr += "9,\"5\xAC Norm Label\"\r\n\"X9\"\r\n";
  for (int n = 0; n < 7; ++n) lsr += "\"\"\r\n";
  EXPECT_EQ(readHostFile(dirs.home / "CATLABEL.LSR"), lsr);
}

void checkSecondStart(const TmuxSession& tmux) {
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.capture();
  EXPECT_NE(row(tmux, 10).find("5\u00BC Comp Label"), std::string::npos) << row(tmux, 10);
  ASSERT_TRUE(press(tmux, "c", "CONFIGURATION"));
  EXPECT_NE(row(tmux, 9).find("DD/MM/YY"), std::string::npos) << row(tmux, 9);
  EXPECT_NE(row(tmux, 12).find("Print Date-Time at TOP    Yes"), std::string::npos) << row(tmux, 12);
  EXPECT_NE(row(tmux, 14).find("label gap 3"), std::string::npos) << row(tmux, 14);
  ASSERT_TRUE(press(tmux, "1", "NONLASER PRINTER CODES"));
  EXPECT_NE(row(tmux, 6).find("Compressed ON      27, 15"), std::string::npos) << row(tmux, 6);
  EXPECT_NE(row(tmux, 9).find("6 Lines per Inch   27, 0, 50"), std::string::npos) << row(tmux, 9);
  ASSERT_TRUE(press(tmux, "F10", "C A T L A B E L"));
  // Two sizes back from 5¼ Comp Label, passing the hidden 5¼ Compressed.
  ASSERT_TRUE(press(tmux, "F6", "LASER COMMAND SETUP"));
  ASSERT_TRUE(press(tmux, "F11", "5\u00BC Norm Label"));
  EXPECT_NE(row(tmux, 6).find("Symbol             X9"), std::string::npos) << row(tmux, 6);
  ASSERT_TRUE(press(tmux, "F11", "5\u00BC Normal"));
  EXPECT_NE(row(tmux, 6).find("Symbol             &l1O"), std::string::npos) << row(tmux, 6);
  ASSERT_TRUE(press(tmux, "F10", "C A T L A B E L"));
  ASSERT_TRUE(press(tmux, "F7", "Configure Format Menu"));
  EXPECT_NE(row(tmux, 13).find("\u2666 5\u00BC Norm Label"), std::string::npos) << row(tmux, 13);
  EXPECT_NE(row(tmux, 14).find("   5\u00BC Compressed"), std::string::npos) << "no mark: " << row(tmux, 14);
  ASSERT_TRUE(press(tmux, "F10", "C A T L A B E L"));
  ASSERT_TRUE(press(tmux, "F10", "DONE 0")) << tmux.capture();
}

TEST(EndToEnd, ConfigurationScreensChangeTheSettingsFiles) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  Dirs dirs;
  {
    TmuxSession tmux(dirs.command());
    changeEveryScreen(tmux);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(readHostFile(dirs.printer()),
            "\x1B" "E\r\n\x1B*c71D" + std::string(100, 'f') + "\x1B*c71D\x1B*c5F\x1B(71X");
  checkSavedFiles(dirs);
  if (HasFatalFailure()) return;
  TmuxSession tmux(dirs.command());
  checkSecondStart(tmux);
}

}  // namespace
}  // namespace catlabel::e2e
