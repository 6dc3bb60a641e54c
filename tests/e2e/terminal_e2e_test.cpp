// The built program at a real terminal: tmux at 80x25.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "e2e/terminal_given_back.h"
#include "e2e/tmux_session.h"

namespace catlabel::e2e {
namespace {

// The settings go to a folder of the test's own, never beside the binary.
const std::string binary = std::string(CATLABEL_BINARY) + " --home \"$(mktemp -d /tmp/CLXXXXXX)\"";

const char* mainScreenText = "F10 or ESC - Quit CATLABEL";

// Leaves the help box open over the main screen. A failed assertion ends this helper only, and the
// calling test goes on to its own next check.
void openHelp(TmuxSession& session) {
  ASSERT_TRUE(session.waitFor(mainScreenText)) << session.capture();
  session.sendKeys("F1");
  ASSERT_TRUE(session.waitFor("Press any key to resume")) << session.capture();
}

// The key that closes the help, then the quit key of the main screen.
void closeHelpAndQuit(TmuxSession& session) {
  session.sendKeys("x");
  session.sendKeys("F10");
}

class TerminalEndToEnd : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the body of the test from running at all.
  void SetUp() override {
    if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_F(TerminalEndToEnd, ShowsTheHelpBoxAndGivesTheTerminalBackAfterAKey) {
  TmuxSession session(thenShowTerminal(binary));
  openHelp(session);
  const std::string screen = session.capture();
  // Lines and columns count from 0. find gives a byte offset, which equals the column only while
  // everything before the match is ASCII.
  EXPECT_EQ(line(screen, 2).find("Parameters"), 13u) << line(screen, 2);
  EXPECT_EQ(line(screen, 2).find("Commands"), 56u) << line(screen, 2);
  // The half block takes three bytes in UTF-8, so the string constructor that repeats one char
  // cannot build this row. The 42 blocks cover columns 18 to 59, and the rule two lines below
  // covers 20 to 57, two columns inside at either end.
  EXPECT_EQ(line(screen, 15), std::string(18, ' ') + [] {
    std::string blocks;
    for (int i = 0; i < 42; ++i) blocks += "▄";
    return blocks;
  }());
  EXPECT_EQ(line(screen, 16), "                                   H E L P                  ▄▄");
  std::string rule;
  for (int i = 0; i < 38; ++i) rule += "═";
  EXPECT_EQ(line(screen, 17), "                    " + rule);
  EXPECT_EQ(line(screen, 18), "                    Select Parameter      ↑ ↓ or Digit");
  EXPECT_EQ(line(screen, 19), "                    Change Parameter      ← → or Space Bar");
  EXPECT_EQ(line(screen, 22).find("Press any key to resume"), 26u) << line(screen, 22);

  // Colours: the box is red (41), the screen blue (44), the heading yellow (93).
  const std::string colours = session.capture(true);
  const std::string heading = line(colours, 16);
  EXPECT_NE(heading.find("\x1b[41m"), std::string::npos) << heading;
  // The colour escape has to stand directly before the text, which shows that the yellow belongs
  // to the heading itself and not to something earlier on the line.
  EXPECT_NE(heading.find("\x1b[93mH E L P"), std::string::npos) << heading;
  // The lower half block is drawn with red as its foreground (31), so the red of the box's top
  // edge fills only the lower half of this row.
  EXPECT_NE(line(colours, 15).find("31m\u2584"), std::string::npos) << line(colours, 15);
  EXPECT_NE(colours.find("44m"), std::string::npos);

  closeHelpAndQuit(session);
  ASSERT_TRUE(session.waitFor("DONE 0")) << session.capture();
  expectTerminalGivenBack(session);
}

TEST_F(TerminalEndToEnd, TooSmallATerminalAsksToBeEnlargedAndARedrawFollows) {
  TmuxSession session(thenShowTerminal(binary));
  openHelp(session);
  session.resize(70, 20);
  ASSERT_TRUE(session.waitFor("Please enlarge the terminal to 80x25")) << session.capture();
  session.resize(80, 25);
  // The help is still open after both changes of size, so neither was taken for the key that
  // closes it.
  ASSERT_TRUE(session.waitFor("Press any key to resume")) << session.capture();
  EXPECT_EQ(session.capture().find("enlarge"), std::string::npos);
  // This heading lies outside the help box, so finding it shows that the screen behind the box was
  // drawn again too.
  EXPECT_EQ(line(session.capture(), 2).find("Parameters"), 13u) << session.capture();
  closeHelpAndQuit(session);
  EXPECT_TRUE(session.waitFor("DONE 0"));
}

TEST_F(TerminalEndToEnd, RealKeySequencesBecomeKeyTexts) {
  TmuxSession session(thenShowTerminal(binary + " --echo-keys"));
  ASSERT_TRUE(session.waitFor("Key echo:")) << session.capture();
  struct Case { const char* keyName; const char* shown; };
  // The order matters, since one run of the program takes all these keys. The first IC turns
  // insert on and the Escape after it still shows that; the second IC turns it off, and the next
  // Escape shows the code alone. The last case expects the single byte AB for a character that has
  // two bytes in UTF-8.
  const Case cases[] = {
      {"F1", "KEY 00 3B"},     {"F10", "KEY 00 44"},  {"F11", "KEY 00 85"},     {"F12", "KEY 00 86"},
      {"C-Right", "KEY 00 74"}, {"C-Left", "KEY 00 73"}, {"M-Right", "KEY 00 9D"}, {"M-Left", "KEY 00 9B"},
      {"M-u", "KEY 00 16"},    {"M-e", "KEY 00 12"},   {"IC", "KEY 00 52  insert on"},
      {"Escape", "KEY 1B  insert on"},                   {"IC", "KEY 00 52"},      {"Escape", "KEY 1B"},
      {"Home", "KEY 00 47"},   {"End", "KEY 00 4F"},   {"DC", "KEY 00 53"},      {"Up", "KEY 00 48"},
      {"BSpace", "KEY 08"},    {"Enter", "KEY 0D"},    {"C-b", "KEY 02"},
      {"a", "KEY 61"},          {"'½'", "KEY AB"},
  };
  int row = 1;
  for (const Case& c : cases) {
    session.sendKeys(c.keyName);
    EXPECT_TRUE(session.waitForLine(row, c.shown)) << c.keyName << "\n" << session.capture();
    ++row;
  }
  session.sendKeys("C-x");
  ASSERT_TRUE(session.waitFor("DONE 0")) << session.capture();
  expectTerminalGivenBack(session);
}

// Every signal whose default action ends the process: the terminal is given
// back (modes, normal screen, cursor, keypad), and the shell still sees the
// signal's own status (128 + its number).
TEST_F(TerminalEndToEnd, SignalsAndCrashesGiveTheTerminalBack) {
  // SIGKILL is left out because no process can catch it, so nothing could be given back. SIGRTMIN
  // and SIGRTMAX are calls in glibc, not constants, so the array cannot be constexpr.
  const int signals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                         SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE,   SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                         SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS,  SIGRTMIN,  SIGRTMAX};
  // All sessions start at once; no core files are left behind.
  std::vector<std::unique_ptr<TmuxSession>> sessions;
  // Starting every session before the first is waited for lets their start-up times overlap.
  for (std::size_t index = 0; index < std::size(signals); ++index)
    sessions.push_back(std::make_unique<TmuxSession>("ulimit -c 0; " + thenShowTerminal(binary)));
  for (std::size_t index = 0; index < std::size(signals); ++index) {
    const int signal = signals[index];
    TmuxSession& session = *sessions[index];
    const std::string name = std::string(strsignal(signal)) + " (" + std::to_string(signal) + ")";
    ASSERT_TRUE(session.waitFor(mainScreenText)) << name << "\n" << session.capture();
    // The signal has to reach the program and not the shell around it, which must live on to print
    // the status.
    const int pid = session.processPid("catlabel");
    // This has to stop the test before kill: a pid of 0 would signal the test's own process group,
    // and -1 every process it may signal.
    ASSERT_GT(pid, 0) << name;
    kill(pid, signal);
    // SIGTERM, for example, is 15, so the shell reports 143.
    EXPECT_TRUE(session.waitFor("DONE " + std::to_string(128 + signal))) << name << "\n" << session.capture();
    expectTerminalGivenBack(session);
  }
}

TEST_F(TerminalEndToEnd, TheGeneralErrorBoxEndsWithAFailureAndGivesTheTerminalBack) {
  // A page margin file that may not be read is a case that no row of the
  // handler covers. Root reads any file, so as root the program runs as
  // nobody, from a copy that nobody can reach.
  const std::string home =
      "h=$(mktemp -d); chmod 755 \"$h\"; cp '" + std::string(CATLABEL_BINARY) + "' \"$h/catlabel\"; "
      "printf ' 5 \\r\\n' >\"$h/CATLABEL.TAB\"; chmod 000 \"$h/CATLABEL.TAB\"; as=; "
      "[ \"$(id -u)\" = 0 ] && as='setpriv --reuid=65534 --regid=65534 --clear-groups'; ";
  // $as stays unquoted so that the shell splits it into the setpriv command and its options, or
  // drops it entirely when it is empty.
  TmuxSession session(home + thenShowTerminal("$as \"$h/catlabel\" --home \"$h\""));
  ASSERT_TRUE(session.waitFor("ERROR  70 IN LINE  1300")) << session.capture();
  session.sendKeys("x");
  ASSERT_TRUE(session.waitFor("DONE 1")) << session.capture();
  expectTerminalGivenBack(session);
}

// CATLABEL.PRM that may not be read: the program starts with the defaults and
// says so, and the save at quit is refused rather than replacing the file.
TEST_F(TerminalEndToEnd, AnUnreadableSettingsFileStartsWithTheDefaultsAndIsNeverSavedOver) {
  const std::string home =
      "h=$(mktemp -d); chmod 755 \"$h\"; cp '" + std::string(CATLABEL_BINARY) + "' \"$h/catlabel\"; "
      "printf 'MY SETTINGS' >\"$h/CATLABEL.PRM\"; chmod 000 \"$h/CATLABEL.PRM\"; as=; "
      "[ \"$(id -u)\" = 0 ] && as='setpriv --reuid=65534 --regid=65534 --clear-groups'; ";
  // The mode is changed back only after the program has ended, so that cat can read the file. The
  // KEPT line then gives its content and the names in the folder.
  TmuxSession session(home + "$as \"$h/catlabel\" --home \"$h\"; echo DONE $?; chmod 600 \"$h/CATLABEL.PRM\"; "
                             "echo \"KEPT $(cat \"$h/CATLABEL.PRM\") $(ls \"$h\" | tr '\\n' ' ')\"");
  ASSERT_TRUE(session.waitFor("The default settings are in use.")) << session.capture();
  const std::string screen = session.capture();
  EXPECT_NE(screen.find("CATLABEL.PRM: Permission denied"), std::string::npos) << screen;
  EXPECT_NE(screen.find(mainScreenText), std::string::npos) << screen;
  EXPECT_NE(screen.find("Output Device"), std::string::npos) << screen;
  session.sendKeys("x");
  // The notice has to be gone before F10 is sent, or F10 could be taken as the key that closes it
  // instead of the one that quits.
  ASSERT_TRUE(waitUntil([&] { return session.capture().find("default settings") == std::string::npos; }))
      << session.capture();
  session.sendKeys("F10");
  // The refused save is reported in a box that waits for a key, and the program still ends with
  // status 0.
  ASSERT_TRUE(session.waitFor("is Write Protected")) << session.capture();
  session.sendKeys("x");
  ASSERT_TRUE(session.waitFor("DONE 0")) << session.capture();
  // Only the settings file and the copied program are listed, so the refused save left no other
  // file behind.
  EXPECT_TRUE(session.waitFor("KEPT MY SETTINGS CATLABEL.PRM catlabel\n")) << session.capture();
}

TEST_F(TerminalEndToEnd, WrongOptionsAndAMissingTerminalEndBeforeTheScreen) {
  // Four runs follow one another in one shell. The second has both a wrong path and no terminal on
  // its input, and its message is about the path, so the arguments are checked first.
  TmuxSession session(binary + " --bogus; echo STATUS $?; " + binary + " /no/such/dir </dev/null; echo STATUS $?; " +
                      binary + " </dev/null; echo STATUS $?; " + binary + " --version; echo STATUS $?");
  // The version comes from the last run, so once it shows, the output of the other three is on the
  // screen as well.
  ASSERT_TRUE(session.waitFor("CATLABEL 2.50   4/ 4/92\nSTATUS 0")) << session.capture();
  const std::string screen = session.capture();
  EXPECT_NE(screen.find("unknown option '--bogus'"), std::string::npos) << screen;
  EXPECT_NE(screen.find("STATUS 2"), std::string::npos) << screen;
  // Message and status are matched together across the line break, which ties the status to this
  // run: 2 for a wrong argument here, 1 for the missing terminal below.
  EXPECT_NE(screen.find("catlabel: no such file or directory: /no/such/dir\nSTATUS 2"), std::string::npos) << screen;
  EXPECT_NE(screen.find("catlabel: standard input and output must be a terminal\nSTATUS 1"), std::string::npos) << screen;
}

}  // namespace
}  // namespace catlabel::e2e
