#include "platform/console/terminal_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <regex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/sgr_parameters.h"

namespace catlabel {
namespace {

// Opens the protected discard so that a test can take typed-ahead keys away.
class OpenTerminalConsole : public TerminalConsole {
 public:
  using TerminalConsole::TerminalConsole;
  using TerminalConsole::discardTypedAhead;
};

// A TerminalConsole on two pipes as an 80x25 terminal (xterm-256color unless
// told), so the bytes it sends can be read back and keys typed.
class PipeTerminal {
 public:
  explicit PipeTerminal(const char* terminalType = "xterm-256color", TerminalOptions options = {}) {
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    readEnd_ = ends[0];
    fcntl(readEnd_, F_SETFL, O_NONBLOCK);
    fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
    output_ = fdopen(ends[1], "w");
    EXPECT_EQ(pipe(ends), 0);
    input_ = fdopen(ends[0], "r");
    keyboard_ = ends[1];
    options.input = input_;
    options.output = output_;
    options.terminalType = terminalType;
    options.guardSignals = false;
    console = std::make_unique<OpenTerminalConsole>(options);
  }
  ~PipeTerminal() {
    console.reset();
    std::fclose(output_);
    std::fclose(input_);
    close(readEnd_);
    close(keyboard_);
  }
  void type(std::string_view bytes) { EXPECT_EQ(write(keyboard_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  std::string presented() {
    console->present();
    std::string bytes;
    char buffer[65536];
    for (ssize_t count; (count = read(readEnd_, buffer, sizeof buffer)) > 0;) bytes.append(buffer, count);
    return bytes;
  }
  std::unique_ptr<OpenTerminalConsole> console;

 private:
  int readEnd_ = -1;
  int keyboard_ = -1;
  std::FILE* output_ = nullptr;
  std::FILE* input_ = nullptr;
};

bool contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}


TEST(TerminalConsole, PcColoursBecomeTheTerminalsColours) {
  // PC order 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 grey;
  // the terminal's 0 black 1 red 2 green 3 yellow 4 blue 5 magenta 6 cyan 7 white.
  struct Case { int foreground, background; const char* expected; };
  const Case cases[] = {
      {4, 1, "\x1B[31m\x1B[44m"}, {1, 4, "\x1B[34m\x1B[41m"}, {3, 6, "\x1B[36m\x1B[43m"},
      {6, 3, "\x1B[33m\x1B[46m"}, {14, 4, "\x1B[93m\x1B[41m"}, {9, 0, "\x1B[94m\x1B[40m"},
      {15, 2, "\x1B[97m\x1B[42m"},
  };
  for (const Case& c : cases) {
    PipeTerminal terminal;
    terminal.presented();
    terminal.console->locate(10, 10);
    terminal.console->writeAttr("Q", Console::makeAttribute(c.foreground, c.background));
    const std::string bytes = terminal.presented();
    EXPECT_TRUE(contains(bytes, std::string(c.expected) + "Q")) << c.foreground << " on " << c.background;
  }
}

// Eight colours (the Linux console, plain xterm): a bright foreground is its
// base colour in bold.
TEST(TerminalConsole, EightColourTerminalsShowBrightForegroundsInBold) {
  struct Case { int foreground, background; const char* expected; bool bold; };
  const Case cases[] = {
      {14, 4, "\x1B[33m\x1B[41m", true}, {6, 3, "\x1B[33m\x1B[46m", false}, {9, 1, "\x1B[34m\x1B[44m", true},
      {0, 7, "\x1B[30m\x1B[47m", false}, {4, 6, "\x1B[31m\x1B[43m", false}, {15, 2, "\x1B[37m\x1B[42m", true},
      {1, 0, "\x1B[34m\x1B[40m", false}, {12, 0, "\x1B[31m\x1B[40m", true}, {0, 0, "\x1B[30m\x1B[40m", false},
  };
  for (const Case& c : cases) {
    PipeTerminal terminal("xterm");
    terminal.presented();
    terminal.console->locate(10, 10);
    terminal.console->writeAttr("Q", Console::makeAttribute(c.foreground, c.background));
    const std::string bytes = terminal.presented();
    EXPECT_TRUE(contains(bytes, std::string(c.expected) + "Q")) << c.foreground << " on " << c.background;
    EXPECT_EQ(contains(bytes, std::string("1m") + c.expected + "Q"), c.bold) << c.foreground << " on " << c.background;
  }
}

TEST(TerminalConsole, ControlBytesAreDrawnAsTheirGlyphs) {
  PipeTerminal terminal;
  terminal.presented();
  terminal.console->locate(5, 5);
  terminal.console->writeAttr(std::string("\x1B\x04\x07\x0D\x0A\x00\x7F", 7), 7);
  const std::string bytes = terminal.presented();
  EXPECT_TRUE(contains(bytes, "←♦•♪◙ ⌂")) << bytes;
  EXPECT_FALSE(contains(bytes, "\x07"));
  EXPECT_FALSE(contains(bytes, "\x7F"));
}

TEST(TerminalConsole, SendsOnlyWhatChanged) {
  PipeTerminal terminal;
  terminal.console->setColour(7, 1);
  terminal.console->clearScreen();
  terminal.console->locate(1, 1);
  for (int row = 1; row <= 24; ++row) terminal.console->printText(std::string(79, static_cast<char>('A' + row % 26)), true);
  EXPECT_GT(terminal.presented().size(), 24u * 79);
  EXPECT_EQ(terminal.presented(), "");
  terminal.console->locate(12, 40);
  terminal.console->writeAttr("\xCD", Console::keepAttribute);
  const std::string one = terminal.presented();
  EXPECT_TRUE(contains(one, "═"));
  EXPECT_LT(one.size(), 64u) << one;  // the move, the colour, the glyph, the colour reset
  // Writing what is already there sends nothing.
  terminal.console->locate(12, 40);
  terminal.console->writeAttr("\xCD", Console::keepAttribute);
  EXPECT_EQ(terminal.presented(), "");
}

TEST(TerminalConsole, BlinkingForegroundBlinks) {
  PipeTerminal terminal;
  terminal.presented();
  terminal.console->locate(3, 3);
  terminal.console->writeAttr("B", Console::makeAttribute(16 + 14, 1));
  const std::string bytes = terminal.presented();
  EXPECT_TRUE(std::regex_search(bytes, std::regex("\x1B\\[([0-9]+;)*5m"))) << bytes;
}

TEST(TerminalConsole, TypedAheadInsertIsDroppedButFlipsTheToggle) {
  PipeTerminal terminal;
  terminal.type("\x1B[2~a");
  terminal.console->discardTypedAhead();
  EXPECT_TRUE(terminal.console->insertState());
  terminal.type("b");
  EXPECT_EQ(terminal.console->pollKey(), "b");
  terminal.type("\x1B[2~");
  EXPECT_EQ(terminal.console->pollKey(), keys::insert);
  EXPECT_FALSE(terminal.console->insertState());
}

// A listing asks for a key after every line, many times within the poll
// interval; a key typed meanwhile must still reach it, however often it asks.
TEST(TerminalConsole, AKeyReachesAListingThatAsksWithoutPause) {
  PipeTerminal terminal;
  EXPECT_EQ(terminal.console->pollKey(), "");
  terminal.type("x");
  Key key;
  for (int call = 0; call < 500 && key.empty(); ++call) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    key = terminal.console->pollKey();
  }
  EXPECT_EQ(key, "x");
}

// Without colours the screens' selection (a grey background) is reverse
// video, a bright foreground bold, and nothing else is styled.
TEST(TerminalConsole, WithoutColoursTheSelectionIsReverseVideo) {
  struct Case { int foreground, background; bool reverse, bold; };
  const Case cases[] = {
      {4, 7, true, false},    // the selected parameter, red on grey
      {15, 7, true, true},    // white on grey
      {7, 1, false, false},   // the screen, grey on blue
      {15, 4, false, true},   // a label, white on red
      {14, 4, false, true},   // a value, yellow on red
      {0, 1, false, false},   // the shadow's top, black on blue
  };
  for (const char* terminalType : {"xterm-256color", "xterm"}) {
    for (const Case& c : cases) {
      TerminalOptions options;
      options.noColour = true;
      PipeTerminal terminal(terminalType, options);
      const std::string start = terminal.presented();
      terminal.console->locate(10, 10);
      terminal.console->writeAttr("Q", Console::makeAttribute(c.foreground, c.background));
      const std::string bytes = start + terminal.presented();
      const std::vector<int> parameters = testing::sgrParameters(bytes);
      const std::string context = std::string(terminalType) + " " + std::to_string(c.foreground) + " on " +
                                  std::to_string(c.background) + ": " + bytes;
      EXPECT_FALSE(testing::selectsAColour(parameters)) << context;
      EXPECT_EQ(testing::selects(parameters, 7), c.reverse) << context;
      EXPECT_EQ(testing::selects(parameters, 1), c.bold) << context;
    }
  }
}

TEST(TerminalConsole, AsciiGlyphsSendNoByteAboveTheAsciiRange) {
  TerminalOptions options;
  options.asciiGlyphs = true;
  PipeTerminal terminal("xterm-256color", options);
  terminal.presented();
  terminal.console->locate(5, 5);
  terminal.console->writeAttr("\xC9\xCD\xBB\xB3\xB1\x18\x19\x1A\x1B 3\xAB\x82", Console::makeAttribute(14, 4));
  const std::string bytes = terminal.presented();
  EXPECT_TRUE(contains(bytes, "+=+|#^v>< 3/e")) << bytes;
  EXPECT_TRUE(std::none_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) > 127; }))
      << bytes;
}

// A terminal that cannot move the cursor is refused before anything is sent.
TEST(TerminalConsole, TerminalsThatCannotPlaceTheCursorAreRefusedSilently) {
  struct Case { const char* terminalType; const char* mentions; };
  for (const Case& c : {Case{"dumb", "'dumb' cannot move the cursor"}, Case{"no-such-terminal", "unknown terminal"}}) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    std::FILE* output = fdopen(ends[1], "w");
    TerminalOptions options;
    options.input = stdin;
    options.output = output;
    options.terminalType = c.terminalType;
    options.guardSignals = false;
    try {
      TerminalConsole console(options);
      ADD_FAILURE() << c.terminalType << " was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(contains(error.what(), c.mentions)) << error.what();
    }
    std::fflush(output);
    char byte;
    EXPECT_EQ(read(ends[0], &byte, 1), -1) << c.terminalType << ": something was sent";
    std::fclose(output);
    close(ends[0]);
  }
}

}  // namespace
}  // namespace catlabel
