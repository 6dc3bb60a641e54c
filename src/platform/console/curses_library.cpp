/*
 * Loads the curses library at run time and fills a table of pointers to its functions and
 * variables. The first call of cursesLibrary does the loading, and later calls return the same
 * table. A caller must look at failure before using a pointer.
 */
#include "platform/console/curses_library.h"

#include <dlfcn.h>

#include "platform/io/library_symbols.h"

namespace catlabel {

namespace {

// The soname of the wide-character ncurses 6.
constexpr const char* libraryName = "libncursesw.so.6";

// Each name here must also be a member of CursesLibrary, because the binding macro uses it both as
// the symbol text and as the member.
#define CATLABEL_CURSES_FUNCTIONS(X)                                                                             \
  X(beep) X(clearok) X(curs_set) X(del_curterm) X(delscreen) X(doupdate) X(endwin) X(has_colors) X(init_pair)    \
  X(intrflush) X(key_defined) X(keypad) X(meta) X(newterm) X(noecho) X(nonl) X(raw) X(set_escdelay) X(set_term) \
  X(setcchar) X(setupterm) X(start_color) X(termname) X(tigetflag) X(tigetstr) X(tiparm) X(wadd_wch)           \
  X(waddnstr) X(werase) X(wgetch) X(wmove) X(wnoutrefresh) X(wrefresh) X(wtimeout)

bool bindAll(void* handle, CursesLibrary& library) {
  bool complete = true;
// The bind stands left of the && so that it still runs after an earlier symbol has failed.
#define CATLABEL_BIND(name) complete = bindSymbol(handle, #name, library.name) && complete;
  CATLABEL_CURSES_FUNCTIONS(CATLABEL_BIND)
#undef CATLABEL_BIND
  complete = bindSymbol(handle, "COLORS", library.colors) && complete;
  complete = bindSymbol(handle, "COLOR_PAIRS", library.colorPairs) && complete;
  complete = bindSymbol(handle, "COLS", library.cols) && complete;
  complete = bindSymbol(handle, "LINES", library.lines) && complete;
  complete = bindSymbol(handle, "cur_term", library.curTerm) && complete;
  complete = bindSymbol(handle, "curscr", library.curscr) && complete;
  complete = bindSymbol(handle, "stdscr", library.stdscr) && complete;
  return complete;
}

}  // namespace

CursesLibrary loadCursesLibrary(const char* soname) {
  CursesLibrary library{};
  // The handle is not kept, since the pointers in the table need the library to stay mapped.
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle)
    library.failure = std::string(soname) + " cannot be loaded: " + dlerror();
  else if (!bindAll(handle, library))
    library.failure = std::string(soname) + " lacks a function the program needs";
  return library;
}

const CursesLibrary& cursesLibrary() {
  // A failed load is kept as well, so it is not tried again.
  static const CursesLibrary library = loadCursesLibrary(libraryName);
  return library;
}

}  // namespace catlabel
