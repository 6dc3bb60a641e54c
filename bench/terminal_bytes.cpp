// Bytes the terminal console sends: a first full draw, a redraw with nothing
// changed, a message box drawn over a full screen and taken away again.
// The terminal is a pipe (xterm-256color, 80x25), drained after each present.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/console/terminal_console.h"
#include "screen/message_box.h"

namespace catlabel {
namespace {

class CapturedTerminal {
 public:
  CapturedTerminal() {
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    int ends[2];
    if (pipe(ends) != 0) std::abort();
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
    console_ = std::make_unique<TerminalConsole>(options);
  }
  ~CapturedTerminal() {
    console_.reset();
    std::fclose(output_);
    std::fclose(input_);
    close(readEnd_);
  }
  TerminalConsole& console() { return *console_; }
  // Presents the buffer and returns the bytes that reached the terminal.
  long presentAndCount() {
    console_->present();
    return drain();
  }
  long drain() {
    long total = 0;
    char buffer[65536];
    for (ssize_t count; (count = read(readEnd_, buffer, sizeof buffer)) > 0;) total += count;
    return total;
  }

 private:
  int readEnd_ = -1;
  std::FILE* output_ = nullptr;
  std::FILE* input_ = nullptr;
  std::unique_ptr<TerminalConsole> console_;
};

// Something like the main screen: grey on blue, a red panel, text on most rows.
void drawBusyScreen(Console& console) {
  console.setColour(7, 1);
  console.clearScreen();
  console.fillRect(2, 2, 14, 79, Console::makeAttribute(15, 4), ' ');
  for (int row = 3; row <= 13; ++row) {
    console.locate(row, 4);
    console.writeAttr("Parameter " + std::to_string(row) + " \xB3 value \xC4\xC4\xC4 \xAB \xAC", Console::makeAttribute(14, 4));
  }
  console.locate(25, 1);
  console.printText("CATLABEL Version 2.50   4/ 4/92");
}

void firstFullDraw(benchmark::State& state) {
  long bytes = 0;
  for (auto _ : state) {
    CapturedTerminal terminal;
    terminal.drain();  // the library's start-up sequences are not the draw
    drawBusyScreen(terminal.console());
    bytes += terminal.presentAndCount();
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

// The worst case: every cell another glyph, colours changing cell by cell.
void firstFullDrawOfAMotley(benchmark::State& state) {
  long bytes = 0;
  for (auto _ : state) {
    CapturedTerminal terminal;
    terminal.drain();
    Console& console = terminal.console();
    for (int row = 1; row <= Console::rows; ++row)
      for (int column = 1; column <= Console::columns; ++column) {
        console.locate(row, column);
        const int index = row * Console::columns + column;
        console.writeAttr(std::string(1, static_cast<char>(index % 256)), index % 128);
      }
    bytes += terminal.presentAndCount();
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

void redrawUnchanged(benchmark::State& state) {
  CapturedTerminal terminal;
  drawBusyScreen(terminal.console());
  terminal.presentAndCount();
  long bytes = 0;
  for (auto _ : state) bytes += terminal.presentAndCount();
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

void messageBoxOverFullScreen(benchmark::State& state) {
  CapturedTerminal terminal;
  Console& console = terminal.console();
  drawBusyScreen(console);
  terminal.presentAndCount();
  long shown = 0, removed = 0;
  for (auto _ : state) {
    const SavedRect under = console.saveRect(19, 22, 22, 55);
    messageBox(console, 19, 22, 21, 53);
    console.locate(20, 24);
    console.writeAttr("Disk is write protected", Console::makeAttribute(15, 4));
    shown += terminal.presentAndCount();
    console.restoreRect(under);
    removed += terminal.presentAndCount();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["cells"] = 3 * 32 + 2 * 2 + 32;  // box, right shadow, bottom shadow
  state.counters["bytes_shown"] = static_cast<double>(shown) / iterations;
  state.counters["bytes_removed"] = static_cast<double>(removed) / iterations;
}

BENCHMARK(firstFullDraw)->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstFullDrawOfAMotley)->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(redrawUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(messageBoxOverFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace catlabel

BENCHMARK_MAIN();
