#pragma once
// The console on a real terminal (ncurses): draws the cell buffer at the
// top-left, sending only the cells that changed, decodes the terminal's keys,
// rings the bell for sound effects and tells the local time. Ctrl+Z
// suspends the program with the terminal given back, as a shell job.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/key_decoder.h"

namespace catlabel {

struct TerminalOptions {
  bool quiet = false;  // no bell; sound effects keep their timing
  // Another terminal than the controlling one (measurements on a pty): its
  // streams and terminal type. Null streams mean standard input and output.
  std::FILE* input = nullptr;
  std::FILE* output = nullptr;
  std::string terminalType;
  // Restore the terminal on signals and exit (only for the real session).
  bool guardSignals = true;
  // Glyphs as ASCII look-alikes, for a character set other than UTF-8.
  bool asciiGlyphs = false;
  // The terminal's own colours; reverse video marks the selection.
  bool noColour = false;
};

// The choices that the environment makes: ASCII glyphs when the locale's
// character set is not UTF-8, no colours when NO_COLOR is set to anything.
void readTerminalEnvironment(TerminalOptions& options);

// Thrown out of any wait for a key when the user ends the program from the
// request to enlarge the terminal (q, Esc, F10, Ctrl+C).
struct TerminalQuitRequest {};

class TerminalConsole : public Console {
 public:
  // Throws std::runtime_error when the terminal cannot be used.
  explicit TerminalConsole(const TerminalOptions& options = {});
  ~TerminalConsole() override;

  void present() override;
  // At most frameRate frames a second; the states between are never sent.
  void presentFrame() override;
  static constexpr double frameRate = 30;

 protected:
  std::optional<Key> readKey() override;
  void discardTypedAhead() override;
  void idle(double seconds) override;
  void sleep(double seconds) override;
  double secondsSinceMidnight() override;
  void ringBell(int effect) override;
  bool frameDue() const override;

 private:
  struct Curses;  // the library's screen, kept out of this header

  void readInput(int waitMilliseconds);
  // readInput(0) for a poll: after one that found nothing, the terminal is
  // asked again only a little later, so that a listing does not ask it once
  // per line.
  void pollInput(double now);
  void waitForEnoughRoom();
  void showEnlargeRequest();
  void suspend();
  void drawChangedCells();
  void showCursor();
  void writeRaw(const std::string& bytes);
  // What gives the shell its screen back at the end: the alternate screen
  // left, or the screen cleared where there is none.
  std::string leaveScreen() const;

  TerminalOptions options_;
  std::unique_ptr<Curses> curses_;
  KeyDecoder decoder_;
  std::vector<Cell> shown_;  // what the terminal shows now
  bool shownValid_ = false;
  CursorState shownCursor_;
  int shownShape_ = 0;  // DECSCUSR shape sent last, 0 for the terminal's own
  double lastFrame_ = -1;      // monotonic seconds of the last frame sent
  double lastEmptyPoll_ = -1;  // and of the last poll that found no key
};

}  // namespace catlabel
