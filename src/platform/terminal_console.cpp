// The only file of the program that includes the terminal library.
#include "platform/terminal_console.h"

#include <curses.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <stdexcept>
#include <thread>

#include "platform/cp437.h"
#include "platform/terminal_restore.h"

namespace catlabel {

namespace {

// How long an Esc waits inside the library for the rest of a sequence.
constexpr int escapeDelayMilliseconds = 25;
// The message shown while the terminal is too small for the screen.
constexpr const char* enlargeRequest = "Please enlarge the terminal to 80x25 characters";

// PC colour order to the terminal's: red and blue swap, so do cyan and brown.
constexpr short cursesColours[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

enum class ColourMode { none, eight, sixteen };

double monotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A string capability, or empty when the terminal has none.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string text;
  // Padding marks ($<5>) are for the library's output routine, not raw bytes.
  for (const char* at = value; *at != '\0'; ++at) {
    if (at[0] == '$' && at[1] == '<') {
      const char* close = std::strchr(at, '>');
      if (close != nullptr) {
        at = close;
        continue;
      }
    }
    text += *at;
  }
  return text;
}

struct NamedKey {
  const char* capabilityName;
  int scanCode;
};
// Modified cursor keys, known to the library only by their terminfo names.
constexpr NamedKey modifiedKeys[] = {
    {"kLFT5", scanCode::ctrlLeft}, {"kRIT5", scanCode::ctrlRight}, {"kLFT3", scanCode::altLeft},
    {"kRIT3", scanCode::altRight}, {"kUP5", 141},  {"kDN5", 145},  {"kUP3", 152},  {"kDN3", 160},
    {"kHOM5", 119},  {"kEND5", 117},  {"kHOM3", 151},  {"kEND3", 159},
};

std::map<int, Key> terminalKeyTable() {
  std::map<int, Key> table;
  for (int number = 1; number <= 10; ++number) table[KEY_F(number)] = keys::extended(scanCode::f1 - 1 + number);
  table[KEY_F(11)] = keys::extended(scanCode::f11);
  table[KEY_F(12)] = keys::extended(scanCode::f12);
  const std::pair<int, Key> plain[] = {
      {KEY_HOME, keys::home},     {KEY_END, keys::end},       {KEY_UP, keys::up},
      {KEY_DOWN, keys::down},     {KEY_LEFT, keys::left},     {KEY_RIGHT, keys::right},
      {KEY_IC, keys::insert},     {KEY_DC, keys::del},        {KEY_BACKSPACE, keys::backspace},
      {KEY_ENTER, keys::enter},   {KEY_PPAGE, keys::extended(73)}, {KEY_NPAGE, keys::extended(81)},
      {KEY_A1, keys::home},       {KEY_C1, keys::end},        {KEY_SLEFT, keys::left},
      {KEY_SRIGHT, keys::right},  {KEY_SHOME, keys::home},    {KEY_SEND, keys::end},
      {KEY_SDC, keys::del},       {KEY_SIC, keys::insert},
  };
  for (const auto& [code, key] : plain) table[code] = key;
  for (const NamedKey& named : modifiedKeys) {
    const std::string sequence = capability(named.capabilityName);
    if (sequence.empty()) continue;
    const int code = key_defined(sequence.c_str());
    if (code > 0) table[code] = keys::extended(named.scanCode);
  }
  return table;
}

}  // namespace

struct TerminalConsole::Curses {
  SCREEN* screen = nullptr;
  int outputFd = STDOUT_FILENO;
  ColourMode colours = ColourMode::none;
  bool resized = false;
  std::string setCursorShape;  // Ss, or plain DECSCUSR where the terminal is known to take it
};

namespace {

void setUpColours(ColourMode& mode) {
  mode = ColourMode::none;
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS > 128) {
    mode = ColourMode::sixteen;
    for (int background = 0; background < 8; ++background)
      for (int foreground = 0; foreground < 16; ++foreground)
        init_pair(static_cast<short>(background * 16 + foreground + 1),
                  static_cast<short>(cursesColours[foreground & 7] + (foreground & 8)), cursesColours[background]);
  } else if (COLOR_PAIRS >= 64) {
    mode = ColourMode::eight;
    for (int index = 0; index < 64; ++index) {
      if (index == 7) continue;  // grey on black is the library's pair 0
      const int pair = index < 7 ? index + 1 : index;
      init_pair(static_cast<short>(pair), cursesColours[index & 7], cursesColours[index >> 3]);
    }
  }
}

// The library attributes and colour pair of a PC attribute byte.
void cellStyle(ColourMode mode, std::uint8_t attribute, attr_t& attributes, short& pair) {
  const int foreground = attribute & 15, background = (attribute >> 4) & 7;
  attributes = (attribute & 128) != 0 ? A_BLINK : A_NORMAL;
  pair = 0;
  switch (mode) {
    case ColourMode::sixteen:
      pair = static_cast<short>(background * 16 + foreground + 1);
      break;
    case ColourMode::eight: {
      const int index = background * 8 + (foreground & 7);
      pair = static_cast<short>(index < 7 ? index + 1 : (index == 7 ? 0 : index));
      if (foreground & 8) attributes |= A_BOLD;
      break;
    }
    case ColourMode::none:
      if (foreground & 8) attributes |= A_BOLD;
      if (background != 0) attributes |= A_REVERSE;
      break;
  }
}

std::string cursorShapeSequence() {
  std::string shape = capability("Ss");
  if (!shape.empty()) return shape;
  const char* type = termname();
  for (const char* known : {"xterm", "tmux", "screen", "rxvt", "foot", "alacritty", "kitty"})
    if (type != nullptr && std::strncmp(type, known, std::strlen(known)) == 0) return "\x1B[%p1%d q";
  return {};
}

// Locale for the glyphs: the user's, or a UTF-8 one when the user's has none
// (terminals are UTF-8 today even where the locale was never set).
void chooseCharacterLocale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

TerminalConsole::TerminalConsole(const TerminalOptions& options)
    : options_(options), curses_(std::make_unique<Curses>()), shown_(rows * columns) {
  chooseCharacterLocale();
  std::FILE* input = options.input != nullptr ? options.input : stdin;
  std::FILE* output = options.output != nullptr ? options.output : stdout;
  curses_->outputFd = fileno(output);
  if (options.guardSignals) terminalRestore::install(fileno(input), curses_->outputFd);
  curses_->screen = newterm(options.terminalType.empty() ? nullptr : options.terminalType.c_str(), output, input);
  if (curses_->screen == nullptr) {
    if (options.guardSignals) terminalRestore::uninstall();
    throw std::runtime_error("this terminal cannot show the screen (check TERM)");
  }
  set_term(curses_->screen);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(escapeDelayMilliseconds);
  curs_set(0);
  setUpColours(curses_->colours);
  curses_->setCursorShape = cursorShapeSequence();
  decoder_ = KeyDecoder(terminalKeyTable());
  if (options.guardSignals)
    terminalRestore::setLeaveSequence(capability("sgr0") + capability("cnorm") + capability("rmkx") +
                                      (curses_->setCursorShape.empty() ? "" : "\x1B[0 q") + capability("rmcup"));
}

TerminalConsole::~TerminalConsole() {
  if (shownShape_ != 0) writeRaw("\x1B[0 q");
  curs_set(1);
  endwin();
  delscreen(curses_->screen);
  if (options_.guardSignals) terminalRestore::uninstall();
}

void TerminalConsole::writeRaw(const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(curses_->outputFd, bytes.data() + written, bytes.size() - written);
    if (count <= 0) return;
    written += static_cast<std::size_t>(count);
  }
}

void TerminalConsole::present() {
  if (curses_->resized || LINES < rows || COLS < columns) waitForEnoughRoom();
  drawChangedCells();
  showCursor();
  doupdate();
  const int shape = !cursor().visible ? shownShape_ : (cursor().firstLine <= 4 ? 1 : 3);
  if (shape != shownShape_ && !curses_->setCursorShape.empty()) {
    writeRaw(tiparm(curses_->setCursorShape.c_str(), shape));
    shownShape_ = shape;
  }
}

void TerminalConsole::waitForEnoughRoom() {
  curses_->resized = false;
  shownValid_ = false;
  while (LINES < rows || COLS < columns) {
    werase(stdscr);
    mvwaddnstr(stdscr, 0, 0, enlargeRequest, COLS);
    curs_set(0);
    wrefresh(stdscr);
    wtimeout(stdscr, -1);
    wgetch(stdscr);  // only a resize matters now; keys typed meanwhile are dropped
  }
  curses_->resized = false;
  shownCursor_.visible = false;
  werase(stdscr);
  clearok(curscr, TRUE);
}

void TerminalConsole::drawChangedCells() {
  const std::vector<Cell>& buffer = cells();
  for (int index = 0; index < rows * columns; ++index) {
    if (shownValid_ && shown_[index] == buffer[index]) continue;
    const Cell cell = buffer[index];
    attr_t attributes;
    short pair;
    cellStyle(curses_->colours, cell.attribute, attributes, pair);
    const wchar_t glyph[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.character)), L'\0'};
    cchar_t styled;
    setcchar(&styled, glyph, attributes, pair, nullptr);
    mvwadd_wch(stdscr, index / columns, index % columns, &styled);
    shown_[index] = cell;
  }
  shownValid_ = true;
  wnoutrefresh(stdscr);
}

void TerminalConsole::showCursor() {
  const CursorState& wanted = cursor();
  if (wanted.visible) {
    wmove(stdscr, wanted.row - 1, wanted.column - 1);
    wnoutrefresh(stdscr);
  }
  if (wanted.visible != shownCursor_.visible || !shownValid_) curs_set(wanted.visible ? 1 : 0);
  shownCursor_ = wanted;
}

void TerminalConsole::readInput(int waitMilliseconds) {
  wtimeout(stdscr, waitMilliseconds);
  for (int code = wgetch(stdscr); code != ERR; code = wgetch(stdscr)) {
    if (code == KEY_RESIZE)
      curses_->resized = true;
    else
      decoder_.feed(code, monotonicSeconds());
    wtimeout(stdscr, 0);
  }
}

std::optional<Key> TerminalConsole::readKey() {
  readInput(0);
  decoder_.flush(monotonicSeconds());
  return decoder_.next();
}

void TerminalConsole::discardTypedAhead() {
  readInput(0);
  decoder_.flush(monotonicSeconds());
  while (std::optional<Key> key = decoder_.next()) keyDiscarded(*key);
  decoder_.clear();
}

void TerminalConsole::idle(double seconds) {
  if (decoder_.hasKey()) return;
  const double now = monotonicSeconds();
  if (std::optional<double> settle = decoder_.timeUntilSettled(now)) seconds = std::min(seconds, *settle);
  readInput(static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000)));
  decoder_.flush(monotonicSeconds());
}

void TerminalConsole::sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double TerminalConsole::secondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

void TerminalConsole::ringBell(int) {
  if (!options_.quiet) beep();
}

}  // namespace catlabel
