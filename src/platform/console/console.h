#pragma once
// The console services: one 80x25 cell buffer with the drawing operations,
// the keyboard, the clock and the sound effects. The backends (terminal,
// in-memory) only show the buffer, deliver keys, tell the time and ring.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/output_buffer.h"

namespace catlabel {

// A key text: one CP437 character, or a zero character and a PC scan code.
using Key = std::string;

// The character codes of the ordinary keys that the program reads by code.
namespace keyCode {
inline constexpr int backspace = 8, enter = 13, escape = 27;
}  // namespace keyCode

// The PC scan codes of the extended keys that the program reads.
namespace scanCode {
inline constexpr int altE = 18, altR = 19, altU = 22, altL = 38, altB = 48;
inline constexpr int f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66, f9 = 67, f10 = 68,
                     f11 = 133, f12 = 134;
inline constexpr int home = 71, up = 72, pageUp = 73, left = 75, right = 77, end = 79, down = 80, pageDown = 81,
                     insert = 82, del = 83;
inline constexpr int ctrlLeft = 115, ctrlRight = 116, ctrlEnd = 117, ctrlHome = 119, ctrlUp = 141, ctrlDown = 145;
inline constexpr int altHome = 151, altUp = 152, altLeft = 155, altRight = 157, altEnd = 159, altDown = 160;
// The first Alt letter of each keyboard row, and Alt with the digits, "-" and "=".
inline constexpr int altQ = 16, altA = 30, altZ = 44;
inline constexpr int alt1 = 120, alt0 = 129, altMinus = 130, altEquals = 131;
}  // namespace scanCode

namespace keys {
inline Key extended(int scanCode) { return Key{'\0', static_cast<char>(scanCode)}; }
inline const Key f1 = extended(scanCode::f1);
inline const Key f10 = extended(scanCode::f10);
inline const Key home = extended(scanCode::home);
inline const Key up = extended(scanCode::up);
inline const Key left = extended(scanCode::left);
inline const Key right = extended(scanCode::right);
inline const Key end = extended(scanCode::end);
inline const Key down = extended(scanCode::down);
inline const Key insert = extended(scanCode::insert);
inline const Key del = extended(scanCode::del);
inline const Key backspace = "\x08";
inline const Key enter = "\x0D";
inline const Key escape = "\x1B";
inline Key ctrl(char letter) { return Key(1, static_cast<char>(letter - 'A' + 1)); }
}  // namespace keys

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 7;
  bool operator==(const Cell&) const = default;
};

// A rectangle of cells copied by saveRect, row by row.
struct SavedRect {
  int top = 0, left = 0, bottom = 0, right = 0;
  std::vector<Cell> cells;
};

struct CursorState {
  int row = 1;
  int column = 1;
  bool visible = false;
  int firstLine = 7;  // scan lines out of 8: 7..7 underline, 4..7 lower half
  int lastLine = 7;
  bool operator==(const CursorState&) const = default;
};

// A day of the calendar, as the system's clock gives it.
struct CalendarDate {
  int year = 1980;
  int month = 1;
  int day = 1;
  bool operator==(const CalendarDate&) const = default;
};

// The colours of the palette that the screens use, by their numbers.
namespace colour {
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int red = 4;
inline constexpr int grey = 7;
inline constexpr int yellow = 14;
inline constexpr int white = 15;
}  // namespace colour

// The sound effects, named by what the program plays them for.
namespace soundEffect {
inline constexpr int refusedFileSpec = 1;
inline constexpr int refusedKey = 2;
inline constexpr int message = 3;
inline constexpr int commandDone = 5;
inline constexpr int printerError = 6;
inline constexpr int driveProblem = 7;
inline constexpr int listingStopped = 9;
}  // namespace soundEffect

class Console {
 public:
  static constexpr int rows = 25;
  static constexpr int columns = 80;
  static constexpr double ticksPerSecond = 18.2;
  static constexpr int keepAttribute = -1;

  Console();
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Screen output.
  void setColour(std::optional<int> foreground, std::optional<int> background = {},
                 std::optional<int> border = {});
  void locate(std::optional<int> row, std::optional<int> column = {}, std::optional<bool> visible = {},
              std::optional<int> firstLine = {}, std::optional<int> lastLine = {});
  int cursorRow() const { return cursor_.row; }
  int cursorColumn() const { return cursor_.column; }
  const CursorState& cursor() const { return cursor_; }
  void printText(std::string_view text, bool endOfLine = false);
  void printNumber(long long number, bool endOfLine = false);  // number style
  void clearScreen();
  static int makeAttribute(int foreground, int background);
  void writeAttr(std::string_view text, int attribute);
  void fillRect(int top, int left, int bottom, int right, int attribute, char character);
  void clearRect(int top, int left, int bottom, int right, int attribute);
  void paintRect(int top, int left, int bottom, int right, int attribute);
  SavedRect saveRect(int top, int left, int bottom, int right);
  void restoreRect(const SavedRect& saved);
  int currentAttribute() const { return makeAttribute(foreground_, background_); }

  // Keyboard. Both waits send the pending output first.
  Key pollKey();
  int waitKey();  // discards typed-ahead keys, waits for one: its code, or -scan code
  // The two halves of waitKey, for a box that takes a while to appear (its
  // sound plays first): the keys typed before it are dropped at once, and a
  // key typed while it appears is the answer.
  void discardKeysTypedSoFar();
  int waitKeyKeepingTypedAhead();
  bool insertState() const { return insertOn_; }
  // Blocks until a key is waiting or the seconds have passed, so that a
  // polling loop does not spin. It reads nothing.
  void awaitKey(double seconds);

  // The buffered file and printer output, sent before every wait for a key
  // (and by the error handler before its boxes).
  PendingOutput& pendingOutput() { return pendingOutput_; }

  // Time and sound.
  double timeOfDay();
  CalendarDate today() { return systemDate(); }
  void waitTicks(int ticks);
  void playSound(int effect);

  // Reading the buffer back (tests, terminal backend).
  const Cell& cell(int row, int column) const;
  std::string rowText(int row, int fromColumn = 1, int toColumn = columns) const;
  std::string rowAttributes(int row, int fromColumn = 1, int toColumn = columns) const;

  // Brings the physical screen up to date; called on every wait.
  virtual void present() {}
  // The same between the lines of a listing, on every poll: a backend may
  // leave out frames that come faster than the eye would see them, as long
  // as the next present() shows the latest.
  virtual void presentFrame() { present(); }
  // False for a console that no screen shows (a batch run): drawings that
  // only keep a display current, such as a progress line, may be left out.
  virtual bool seen() const { return true; }
  // Text beside the cursor that the next one of its kind replaces (the
  // name in a progress box, entry after entry): drawn now where a frame is
  // due, else kept and drawn before the next frame is sent or anything else
  // is drawn, so that frames left out cost no drawing. True when drawn now.
  bool writeLatest(int row, int column, std::string_view text, int attribute);
  // The same for a drawing that the next one of its kind covers wholly, with
  // the text kept after it (a progress box, folder after folder, and the name
  // in it): run now where a frame is due, else kept and run before the next
  // frame or any other drawing, before the text kept after it. True when run
  // now.
  bool drawLatestBox(std::function<void(Console&)> draw);

 protected:
  // False while a frame sent now would be left out (a paced terminal).
  virtual bool frameDue() const { return true; }
  // The text writeLatest kept, if any; backends call it before each frame.
  void drawLatest();
  // Backends: the next decoded key if one is waiting; empty when none.
  virtual std::optional<Key> readKey() = 0;
  // Drops every key typed before now (waitKey starts with this), passing
  // each dropped key to keyDiscarded.
  virtual void discardTypedAhead() = 0;
  // A discarded Insert press still flips the toggle, as the keyboard would.
  void keyDiscarded(const Key& key);
  // Blocks until a key may be there or the given seconds have passed; the
  // in-memory console lets its virtual clock run instead.
  virtual void idle(double seconds) = 0;
  virtual void sleep(double seconds) = 0;
  virtual double secondsSinceMidnight() = 0;
  // The host's local date; the in-memory console keeps a fixed one.
  virtual CalendarDate systemDate();
  virtual void ringBell(int effect) = 0;

  const std::vector<Cell>& cells() const { return cells_; }

 private:
  Cell& at(int row, int column);
  bool inside(int row, int column) const;
  void putCharacter(std::uint8_t character);
  void scrollUp();
  void advanceLine();
  void forEachCell(int top, int left, int bottom, int right, void (*apply)(Cell&, int, char), int attribute,
                   char character);
  std::optional<Key> nextKey();
  long currentTick();

  struct LatestText {
    bool pending = false;
    int row = 1;
    int column = 1;
    int attribute = 0;
    std::string text;
  };

  std::vector<Cell> cells_;
  LatestText latest_;
  std::function<void(Console&)> latestDrawing_;  // kept by drawLatestBox, drawn before latest_
  bool drawingKept_ = false;                     // running it: what it draws is not kept text
  CursorState cursor_;
  int foreground_ = colour::grey;
  int background_ = colour::black;
  bool insertOn_ = false;
  PendingOutput pendingOutput_;
};

}  // namespace catlabel
