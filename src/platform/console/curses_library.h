#pragma once
// ncurses and its terminfo library, loaded when the full screen first needs
// them: a --print run never draws it, and mapping and binding them was a
// measurable part of every start. Included by the terminal console alone.
#include <curses.h>

#include <string>

// Last: the terminfo header names every capability as a macro, and three of
// those names are words of this program.
#include <term.h>
#undef bell
#undef columns
#undef lines

namespace catlabel {

struct CursesLibrary {
  decltype(&::beep) beep;
  decltype(&::clearok) clearok;
  decltype(&::curs_set) curs_set;
  decltype(&::del_curterm) del_curterm;
  decltype(&::delscreen) delscreen;
  decltype(&::doupdate) doupdate;
  decltype(&::endwin) endwin;
  decltype(&::has_colors) has_colors;
  decltype(&::init_pair) init_pair;
  decltype(&::intrflush) intrflush;
  decltype(&::key_defined) key_defined;
  decltype(&::keypad) keypad;
  decltype(&::meta) meta;
  decltype(&::newterm) newterm;
  decltype(&::noecho) noecho;
  decltype(&::nonl) nonl;
  decltype(&::raw) raw;
  decltype(&::set_escdelay) set_escdelay;
  decltype(&::set_term) set_term;
  decltype(&::setcchar) setcchar;
  decltype(&::setupterm) setupterm;
  decltype(&::start_color) start_color;
  decltype(&::termname) termname;
  decltype(&::tigetflag) tigetflag;
  decltype(&::tigetstr) tigetstr;
  decltype(&::tiparm) tiparm;
  decltype(&::wadd_wch) wadd_wch;
  decltype(&::waddnstr) waddnstr;
  decltype(&::werase) werase;
  decltype(&::wgetch) wgetch;
  decltype(&::wmove) wmove;
  decltype(&::wnoutrefresh) wnoutrefresh;
  decltype(&::wrefresh) wrefresh;
  decltype(&::wtimeout) wtimeout;
  // The library's variables, where it keeps them.
  int* colors;
  int* colorPairs;
  int* cols;
  int* lines;
  TERMINAL** curTerm;
  WINDOW** curscr;
  WINDOW** stdscr;
  // Empty when loaded; otherwise why not, and nothing of it may be used.
  std::string failure;
};

// The library of that file name (its terminfo library comes with it).
// Never unloaded.
CursesLibrary loadCursesLibrary(const char* soname);
// ncurses itself, loaded once.
const CursesLibrary& cursesLibrary();

}  // namespace catlabel
