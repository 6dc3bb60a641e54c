#include "platform/terminal_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <regex>

namespace catlabel {
namespace {

// A TerminalConsole writing to a pipe as an 80x25 xterm-256color, so the
// bytes it sends can be read back.
class PipeTerminal {
 public:
  PipeTerminal() {
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    readEnd_ = ends[0];
    fcntl(readEnd_, F_SETFL, O_NONBLOCK);
    fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
    output_ = fdopen(ends[1], "w");
    input_ = std::fopen("/dev/null", "r");
    TerminalOptions options;
    options.input = input_;
    options.output = output_;
    options.terminalType = "xterm-256color";
    options.guardSignals = false;
    console = std::make_unique<TerminalConsole>(options);
  }
  ~PipeTerminal() {
    console.reset();
    std::fclose(output_);
    std::fclose(input_);
    close(readEnd_);
  }
  std::string presented() {
    console->present();
    std::string bytes;
    char buffer[65536];
    for (ssize_t count; (count = read(readEnd_, buffer, sizeof buffer)) > 0;) bytes.append(buffer, count);
    return bytes;
  }
  std::unique_ptr<TerminalConsole> console;

 private:
  int readEnd_ = -1;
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

}  // namespace
}  // namespace catlabel
