// The built program among the conventions of a Linux terminal: job control,
// the request to enlarge, terminals it cannot use, locales and NO_COLOR.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <vector>
#include <string>

#include "e2e/terminal_given_back.h"
#include "e2e/tmux_session.h"
#include "support/host_files.h"
#include "support/sgr_parameters.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

// The settings go to a folder of the test's own, never beside the binary.
const std::string binary = std::string(CATLABEL_BINARY) + " --home \"$(mktemp -d /tmp/CLXXXXXX)\"";
const char* mainScreenText = "F10 or ESC - Quit CATLABEL";

class TerminalConventions : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
  // Runs the command in a pane once every byte it sends is being recorded.
  std::unique_ptr<TmuxSession> recordedSession(const std::string& command) {
    auto session = std::make_unique<TmuxSession>("read go; " + command + "; echo DONE $?");
    session->recordOutput(recording());
    session->sendKeys("Enter");
    return session;
  }
  std::string recording() const { return folder / "terminal.bytes"; }
  // The recorded bytes, once the end of the command has reached the file.
  std::string recorded(const TmuxSession& session, const std::string& done) const {
    EXPECT_TRUE(session.waitFor(done)) << session.capture();
    std::string bytes;
    for (int attempt = 0; attempt < 200 && bytes.find(done) == std::string::npos; ++attempt) {
      bytes = std::filesystem::exists(recording()) ? testing::readHostFile(recording()) : "";
      if (bytes.find(done) == std::string::npos) usleep(20000);
    }
    EXPECT_NE(bytes.find(done), std::string::npos) << "the recording ends early:\n" << bytes;
    return bytes;
  }
  testing::TempDir folder;
};

// Without the shell's view of the modes: the pane's own.
void expectScreenGivenBack(const TmuxSession& session) {
  EXPECT_EQ(session.paneFormat("#{alternate_on} #{cursor_flag} #{keypad_flag}"), "0 1 0") << session.capture();
}

// Ctrl+Z stops the program as a job of the shell, with the terminal given
// back; fg brings the same screen back, every cell of it.
TEST_F(TerminalConventions, CtrlZSuspendsAndFgBringsTheWholeScreenBack) {
  TmuxSession session("PS1='ready> ' bash --norc --noprofile -i");
  ASSERT_TRUE(session.waitFor("ready>")) << session.capture();
  // One job of two processes, as a shell script would be.
  session.typeLine("sh -c '" + binary + "; echo STATUS $?'");
  ASSERT_TRUE(session.waitFor(mainScreenText)) << session.capture();
  session.sendKeys("F1");  // a box over the screen, so that a partial redraw would show
  ASSERT_TRUE(session.waitFor("Press any key to resume")) << session.capture();
  const std::string screen = session.capture();

  session.sendKeys("C-z");
  ASSERT_TRUE(session.waitFor("Stopped")) << session.capture();
  expectScreenGivenBack(session);
  EXPECT_EQ(session.capture().find(mainScreenText), std::string::npos) << session.capture();

  session.typeLine("fg");
  ASSERT_TRUE(session.waitFor("Press any key to resume")) << session.capture();
  EXPECT_TRUE(session.waitForCapture(screen)) << session.capture();
  // The colours are back too: the blue screen, the red box, its yellow heading.
  const std::string colours = session.capture(true);
  EXPECT_NE(line(colours, 16).find("\x1b[93mH E L P"), std::string::npos) << line(colours, 16);
  EXPECT_NE(line(colours, 4).find("\x1b[31m\x1b[47m 1 - Disk Drive"), std::string::npos) << line(colours, 4);
  EXPECT_EQ(session.paneFormat("#{alternate_on} #{cursor_flag}"), "1 0");

  session.sendKeys("x");
  session.sendKeys("F10");
  EXPECT_TRUE(session.waitFor("STATUS 0")) << session.capture();
  expectScreenGivenBack(session);
}

TEST_F(TerminalConventions, TheKeysThatQuitEndTheProgramFromTheRequestToEnlarge) {
  for (const char* key : {"q", "Escape", "F10", "C-c"}) {
    TmuxSession session(thenShowTerminal(binary));
    ASSERT_TRUE(session.waitFor(mainScreenText)) << key << "\n" << session.capture();
    session.resize(70, 20);
    ASSERT_TRUE(session.waitFor("Please enlarge the terminal to 80x25")) << key << "\n" << session.capture();
    session.sendKeys("x");  // any other key is dropped
    session.sendKeys(key);
    ASSERT_TRUE(session.waitFor("DONE 0")) << key << "\n" << session.capture();
    expectTerminalGivenBack(session);
  }
}

// A terminal that cannot place the cursor gets one line on standard error
// and status 1; nothing else reaches it.
TEST_F(TerminalConventions, TerminalsWithoutCursorAddressingAreRefusedWithOneLine) {
  struct Case { const char* environment; const char* message; };
  const Case cases[] = {
      {"TERM=dumb", "catlabel: the terminal 'dumb' cannot move the cursor, so it cannot show the screen"},
      {"TERM=no-such-terminal", "catlabel: unknown terminal type 'no-such-terminal' (check TERM)"},
      {"env -u TERM", "catlabel: TERM is not set, so the terminal is unknown"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(recording());
    auto session = recordedSession(std::string(c.environment) + " " + binary);
    const std::string bytes = recorded(*session, "DONE 1");
    EXPECT_EQ(bytes, std::string("\r\n") + c.message + "\r\nDONE 1\r\n") << c.environment;
  }
}

TEST_F(TerminalConventions, ALocaleWithoutUtf8GetsOnlyAsciiBytes) {
  auto session = recordedSession("LC_ALL=C " + binary);
  ASSERT_TRUE(session->waitFor(mainScreenText)) << session->capture();
  const std::string screen = session->capture();
  EXPECT_EQ(line(screen, 1), "    " + std::string(71, '_')) << screen;           // the panel's top edge
  EXPECT_EQ(line(screen, 3).substr(6, 67), std::string(67, '=')) << screen;     // the rule under the name
  EXPECT_NE(line(screen, 10).find("IBM    +---+"), std::string::npos) << screen;  // Border Line Type
  EXPECT_NE(line(screen, 23).find("5/\" Disk"), std::string::npos) << screen;    // 5 1/4 inch
  session->sendKeys("F1");
  ASSERT_TRUE(session->waitFor("Press any key to resume")) << session->capture();
  EXPECT_NE(session->capture().find("Select Parameter      ^ v or Digit"), std::string::npos) << session->capture();
  session->sendKeys("x");
  session->sendKeys("F10");
  const std::string bytes = recorded(*session, "DONE 0");
  const auto high = std::find_if(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) > 127; });
  EXPECT_EQ(high, bytes.end()) << "byte " << (high == bytes.end() ? 0 : static_cast<unsigned char>(*high)) << " at "
                               << (high - bytes.begin());
}

// NO_COLOR set to anything: no colour escape at all, and the selected
// parameter in reverse video. Set but empty, it asks for nothing.
// A terminal without an alternate screen keeps what was drawn on it: the
// program clears it at the end, so that the shell's prompt comes at the top
// of an empty screen, as after "clear".
TEST_F(TerminalConventions, QuitLeavesAClearedScreenWhereThereIsNoAlternateScreen) {
  for (const char* terminal : {"vt100", "linux"}) {
    TmuxSession session("env TERM=" + std::string(terminal) + " " + binary + "; echo DONE $?");
    ASSERT_TRUE(session.waitFor(mainScreenText)) << terminal << "\n" << session.capture();
    session.sendKeys("Escape");
    ASSERT_TRUE(session.waitFor("DONE 0")) << terminal << "\n" << session.capture();
    const std::string screen = session.capture();
    EXPECT_EQ(line(screen, 0), "DONE 0") << terminal << "\n" << screen;
    EXPECT_EQ(screen.find("C A T L A B E L"), std::string::npos) << terminal << "\n" << screen;
  }
}

TEST_F(TerminalConventions, NoColorLeavesOnlyReverseVideo) {
  struct Case { const char* environment; bool coloured; };
  for (const Case& c : {Case{"NO_COLOR=1", false}, Case{"NO_COLOR=", true}}) {
    std::filesystem::remove(recording());
    auto session = recordedSession(std::string(c.environment) + " " + binary);
    ASSERT_TRUE(session->waitFor(mainScreenText)) << session->capture();
    const std::string selected = line(session->capture(true), 4);
    if (!c.coloured) {
      EXPECT_TRUE(std::regex_search(selected, std::regex("7m(\x1B\\[[0-9;]*m)* 1 - Disk Drive")))
          << c.environment << ": " << selected;
    }
    session->sendKeys("F10");
    const std::vector<int> parameters = testing::sgrParameters(recorded(*session, "DONE 0"));
    EXPECT_EQ(testing::selectsAColour(parameters), c.coloured) << c.environment;
    EXPECT_TRUE(testing::selects(parameters, 7) || c.coloured) << c.environment;
  }
}

}  // namespace
}  // namespace catlabel::e2e
