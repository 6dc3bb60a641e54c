// The only file of the program that includes the terminal library.
#include "platform/console/terminal_console.h"

#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <stdexcept>

#include "platform/console/ascii_glyphs.h"
#include "platform/console/host_clock.h"
#include "platform/io/cp437.h"
#include "platform/console/terminal_restore.h"
// Last, for the terminfo macros it takes back.
#include "platform/console/curses_library.h"

namespace catlabel {

namespace {

const CursesLibrary& ncurses() { return cursesLibrary(); }

// How long an Esc waits inside the library for the rest of a sequence.
constexpr int escapeDelayMilliseconds = 25;
// The message shown while the terminal is too small for the screen.
constexpr const char* enlargeRequest = "Please enlarge the terminal to 80x25 characters (q to quit)";
// Ctrl+Z arrives as a byte in raw mode; the terminal driver does not act on it.
constexpr int suspendKey = 26;
// After a poll that found nothing, the terminal is read again only this much
// later: a key still stops a listing at once to the eye.
constexpr double inputPollInterval = 1.0 / 60;
// DECSCUSR 0: the terminal's own cursor shape again.
constexpr const char* ownCursorShape = "\x1B[0 q";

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
  const char* value = ncurses().tigetstr(name);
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
    {"kLFT5", scanCode::ctrlLeft}, {"kRIT5", scanCode::ctrlRight}, {"kUP5", scanCode::ctrlUp},
    {"kDN5", scanCode::ctrlDown},  {"kHOM5", scanCode::ctrlHome},  {"kEND5", scanCode::ctrlEnd},
    {"kLFT3", scanCode::altLeft},  {"kRIT3", scanCode::altRight},  {"kUP3", scanCode::altUp},
    {"kDN3", scanCode::altDown},   {"kHOM3", scanCode::altHome},   {"kEND3", scanCode::altEnd},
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
      {KEY_ENTER, keys::enter},   {KEY_PPAGE, keys::extended(scanCode::pageUp)},
      {KEY_NPAGE, keys::extended(scanCode::pageDown)},
      {KEY_A1, keys::home},       {KEY_C1, keys::end},        {KEY_SLEFT, keys::left},
      {KEY_SRIGHT, keys::right},  {KEY_SHOME, keys::home},    {KEY_SEND, keys::end},
      {KEY_SDC, keys::del},       {KEY_SIC, keys::insert},
  };
  for (const auto& [code, key] : plain) table[code] = key;
  for (const NamedKey& named : modifiedKeys) {
    const std::string sequence = capability(named.capabilityName);
    if (sequence.empty()) continue;
    const int code = ncurses().key_defined(sequence.c_str());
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

void setUpColours(ColourMode& mode, bool noColour) {
  mode = ColourMode::none;
  if (noColour || !ncurses().has_colors() || ncurses().start_color() == ERR) return;
  if (*ncurses().colors >= 16 && *ncurses().colorPairs > 128) {
    mode = ColourMode::sixteen;
    for (int background = 0; background < 8; ++background)
      for (int foreground = 0; foreground < 16; ++foreground)
        ncurses().init_pair(static_cast<short>(background * 16 + foreground + 1),
                            static_cast<short>(cursesColours[foreground & 7] + (foreground & 8)),
                            cursesColours[background]);
  } else if (*ncurses().colorPairs >= 64) {
    mode = ColourMode::eight;
    for (int index = 0; index < 64; ++index) {
      if (index == 7) continue;  // grey on black is the library's pair 0
      const int pair = index < 7 ? index + 1 : index;
      ncurses().init_pair(static_cast<short>(pair), cursesColours[index & 7], cursesColours[index >> 3]);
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
      // The screens mark what is selected with a grey background (red on
      // grey); without colours that is reverse video.
      if (foreground & 8) attributes |= A_BOLD;
      if (background == colour::grey) attributes |= A_REVERSE;
      break;
  }
}

std::string cursorShapeSequence() {
  std::string shape = capability("Ss");
  if (!shape.empty()) return shape;
  const char* type = ncurses().termname();
  for (const char* known : {"xterm", "tmux", "screen", "rxvt", "foot", "alacritty", "kitty"})
    if (type != nullptr && std::strncmp(type, known, std::strlen(known)) == 0) return "\x1B[%p1%d q";
  return {};
}

bool userLocaleIsUtf8() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// Locale for the glyphs: UTF-8 unless they are drawn as ASCII, even where
// the environment names another (a terminal of the tests on pipes).
void chooseCharacterLocale(bool asciiGlyphs) {
  if (!userLocaleIsUtf8() && !asciiGlyphs) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// A terminal that cannot place the cursor (TERM=dumb, a printing terminal)
// would show the screen as junk, so it is refused before a byte is sent.
void requireCursorAddressing(const std::string& terminalType, int outputFd) {
  const char* type = terminalType.empty() ? std::getenv("TERM") : terminalType.c_str();
  if (type == nullptr || type[0] == '\0') throw std::runtime_error("TERM is not set, so the terminal is unknown");
  const std::string name = type;
  int status = 0;
  if (ncurses().setupterm(type, outputFd, &status) != OK)
    throw std::runtime_error("unknown terminal type '" + name + "' (check TERM)");
  const bool addressable =
      !capability("cup").empty() && ncurses().tigetflag("hc") <= 0 && ncurses().tigetflag("gn") <= 0;
  ncurses().del_curterm(*ncurses().curTerm);
  if (!addressable)
    throw std::runtime_error("the terminal '" + name + "' cannot move the cursor, so it cannot show the screen");
}

bool endsFromEnlargeRequest(const Key& key) {
  return key == "q" || key == "Q" || key == keys::escape || key == keys::f10 || key == keys::ctrl('C');
}

}  // namespace

void readTerminalEnvironment(TerminalOptions& options) {
  options.asciiGlyphs = !userLocaleIsUtf8();
  const char* noColour = std::getenv("NO_COLOR");
  options.noColour = noColour != nullptr && noColour[0] != '\0';
}

TerminalConsole::TerminalConsole(const TerminalOptions& options)
    : options_(options), curses_(std::make_unique<Curses>()), shown_(rows * columns) {
  if (const std::string& failure = ncurses().failure; !failure.empty())
    throw std::runtime_error("the screen needs the terminal library, and " + failure);
  chooseCharacterLocale(options.asciiGlyphs);
  std::FILE* input = options.input != nullptr ? options.input : stdin;
  std::FILE* output = options.output != nullptr ? options.output : stdout;
  curses_->outputFd = fileno(output);
  requireCursorAddressing(options.terminalType, curses_->outputFd);
  if (options.guardSignals) terminalRestore::install(fileno(input), curses_->outputFd);
  const char* type = options.terminalType.empty() ? nullptr : options.terminalType.c_str();
  curses_->screen = ncurses().newterm(type, output, input);
  if (curses_->screen == nullptr) {
    if (options.guardSignals) terminalRestore::uninstall();
    throw std::runtime_error("this terminal cannot show the screen (check TERM)");
  }
  ncurses().set_term(curses_->screen);
  ncurses().raw();
  ncurses().noecho();
  ncurses().nonl();
  ncurses().intrflush(*ncurses().stdscr, FALSE);
  ncurses().keypad(*ncurses().stdscr, TRUE);
  ncurses().meta(*ncurses().stdscr, TRUE);
  ncurses().set_escdelay(escapeDelayMilliseconds);
  ncurses().curs_set(0);
  setUpColours(curses_->colours, options.noColour);
  curses_->setCursorShape = cursorShapeSequence();
  decoder_ = KeyDecoder(terminalKeyTable());
  if (options.guardSignals)
    terminalRestore::setLeaveSequence(capability("sgr0") + capability("cnorm") + capability("rmkx") +
                                      (curses_->setCursorShape.empty() ? "" : ownCursorShape) + leaveScreen());
}

// A terminal with an alternate screen gives the shell's screen back by
// itself; on one without (the Linux console, a VT100) the program's screen
// would stay under the prompt, so it is cleared.
std::string TerminalConsole::leaveScreen() const {
  const std::string alternateOff = capability("rmcup");
  return alternateOff.empty() ? capability("clear") : alternateOff;
}

TerminalConsole::~TerminalConsole() {
  if (shownShape_ != 0) writeRaw(ownCursorShape);
  ncurses().curs_set(1);
  ncurses().endwin();
  if (capability("rmcup").empty()) writeRaw(leaveScreen());
  ncurses().delscreen(curses_->screen);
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

void TerminalConsole::presentFrame() {
  if (frameDue()) present();
}

bool TerminalConsole::frameDue() const { return monotonicSeconds() - lastFrame_ >= 1.0 / frameRate; }

void TerminalConsole::present() {
  drawLatest();
  lastFrame_ = monotonicSeconds();
  if (curses_->resized || *ncurses().lines < rows || *ncurses().cols < columns) waitForEnoughRoom();
  drawChangedCells();
  showCursor();
  ncurses().doupdate();
  const int shape = !cursor().visible ? shownShape_ : (cursor().firstLine <= 4 ? 1 : 3);
  if (shape != shownShape_ && !curses_->setCursorShape.empty()) {
    writeRaw(ncurses().tiparm(curses_->setCursorShape.c_str(), shape));
    shownShape_ = shape;
  }
}

void TerminalConsole::waitForEnoughRoom() {
  curses_->resized = false;
  shownValid_ = false;
  while (*ncurses().lines < rows || *ncurses().cols < columns) {
    showEnlargeRequest();
    const std::optional<double> settle = decoder_.timeUntilSettled(monotonicSeconds());
    readInput(settle ? static_cast<int>(std::ceil(*settle * 1000)) : -1);
    decoder_.flush(monotonicSeconds());
    // Apart from the keys that end the program, what is typed now is dropped.
    while (std::optional<Key> key = decoder_.next()) {
      if (endsFromEnlargeRequest(*key)) throw TerminalQuitRequest{};
      keyDiscarded(*key);
    }
  }
  curses_->resized = false;
  shownCursor_.visible = false;
  ncurses().werase(*ncurses().stdscr);
  ncurses().clearok(*ncurses().curscr, TRUE);
}

void TerminalConsole::showEnlargeRequest() {
  ncurses().werase(*ncurses().stdscr);
  if (ncurses().wmove(*ncurses().stdscr, 0, 0) != ERR)
    ncurses().waddnstr(*ncurses().stdscr, enlargeRequest, *ncurses().cols);
  ncurses().curs_set(0);
  ncurses().wrefresh(*ncurses().stdscr);
}

// Stops the program as a shell job, with the terminal as it was before the
// start; when the job goes on, the library draws the whole screen again.
void TerminalConsole::suspend() {
  struct sigaction before {};
  sigaction(SIGTSTP, nullptr, &before);
  if (before.sa_handler == SIG_IGN) return;  // no job control that could bring it back
  if (shownShape_ != 0) writeRaw(ownCursorShape);
  shownShape_ = 0;
  ncurses().endwin();
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, nullptr);
  kill(0, SIGTSTP);  // the whole job stops, as the terminal driver would do it
  sigaction(SIGTSTP, &before, nullptr);
  ncurses().clearok(*ncurses().curscr, TRUE);
  ncurses().doupdate();  // back to full-screen mode, every cell sent again
}

void TerminalConsole::drawChangedCells() {
  const std::vector<Cell>& buffer = cells();
  for (int index = 0; index < rows * columns; ++index) {
    if (shownValid_ && shown_[index] == buffer[index]) continue;
    const Cell cell = buffer[index];
    attr_t attributes;
    short pair;
    cellStyle(curses_->colours, cell.attribute, attributes, pair);
    const wchar_t code = options_.asciiGlyphs ? static_cast<wchar_t>(asciiGlyph(cell.character))
                                              : static_cast<wchar_t>(cp437ToUnicode(cell.character));
    const wchar_t glyph[2] = {code, L'\0'};
    cchar_t styled;
    ncurses().setcchar(&styled, glyph, attributes, pair, nullptr);
    if (ncurses().wmove(*ncurses().stdscr, index / columns, index % columns) != ERR)
      ncurses().wadd_wch(*ncurses().stdscr, &styled);
    shown_[index] = cell;
  }
  shownValid_ = true;
  ncurses().wnoutrefresh(*ncurses().stdscr);
}

void TerminalConsole::showCursor() {
  const CursorState& wanted = cursor();
  if (wanted.visible) {
    ncurses().wmove(*ncurses().stdscr, wanted.row - 1, wanted.column - 1);
    ncurses().wnoutrefresh(*ncurses().stdscr);
  }
  if (wanted.visible != shownCursor_.visible || !shownValid_) ncurses().curs_set(wanted.visible ? 1 : 0);
  shownCursor_ = wanted;
}

void TerminalConsole::readInput(int waitMilliseconds) {
  ncurses().wtimeout(*ncurses().stdscr, waitMilliseconds);
  for (int code = ncurses().wgetch(*ncurses().stdscr); code != ERR; code = ncurses().wgetch(*ncurses().stdscr)) {
    if (code == KEY_RESIZE)
      curses_->resized = true;
    else if (code == suspendKey)
      suspend();
    else
      decoder_.feed(code, monotonicSeconds());
    ncurses().wtimeout(*ncurses().stdscr, 0);
  }
}

// Only a poll that found nothing holds the next ones back: keys typed in a
// burst come at once, and a listing that asks after every line still sees
// a key within one interval.
void TerminalConsole::pollInput(double now) {
  if (now - lastEmptyPoll_ < inputPollInterval) return;
  readInput(0);
  lastEmptyPoll_ = decoder_.hasKey() ? -1 : now;
}

// A listing asks after every line, so this reads the clock once.
std::optional<Key> TerminalConsole::readKey() {
  const double now = monotonicSeconds();
  pollInput(now);
  decoder_.flush(now);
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
  const int milliseconds = static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000));
  if (milliseconds == 0) {
    pollInput(now);
    decoder_.flush(now);
    return;
  }
  readInput(milliseconds);
  decoder_.flush(monotonicSeconds());
}

void TerminalConsole::sleep(double seconds) { sleepSeconds(seconds); }

double TerminalConsole::secondsSinceMidnight() { return localSecondsSinceMidnight(); }

void TerminalConsole::ringBell(int) {
  if (!options_.quiet) ncurses().beep();
}

}  // namespace catlabel
