#pragma once
// The line-printer model of the report file and the printer channel: a current
// column, TAB and SPC, a line width, numbers in number style, CR LF line ends.
#include <string>
#include <string_view>

#include "platform/io/byte_sink.h"

namespace catlabel {

// Where a line stands: the characters on it so far, and the width at which a
// printable character ends it first (255: never).
struct LineState {
  static constexpr int noLimit = 255;
  static constexpr int printerWidth = 80;
  int column = 0;
  int width = noLimit;
};

// How a byte moves a line's column: printable bytes advance it, CR returns
// it to 0, backspace steps back, other control bytes leave it.
void advanceColumn(LineState& line, unsigned char byte);

class TextColumns {
 public:
  static constexpr int noLimit = LineState::noLimit;
  static constexpr int printerWidth = LineState::printerWidth;

  // A model of its own, starting at column 0 (the report file).
  explicit TextColumns(ByteSink& sink, int width = noLimit) : sink_(sink), own_{0, width}, state_(own_) {}
  // A model whose column and width outlive it: the printer channel keeps them
  // from one job to the next.
  TextColumns(ByteSink& sink, LineState& state) : sink_(sink), state_(state) {}
  TextColumns(const TextColumns&) = delete;
  TextColumns& operator=(const TextColumns&) = delete;

  // Writes the bytes. Printable bytes advance the column, CR returns it to 0,
  // backspace steps back, other control bytes leave it; a printable byte at
  // the line width ends the line first.
  void text(std::string_view bytes);
  // Continues at 1-based column n, ending the line first when already past it.
  void tab(int column);
  void spaces(int count);
  // tab(column), text(bytes) and lineEnd(), the same bytes.
  void tabbedLine(int column, std::string_view bytes);
  void number(long long value);  // number style
  void lineEnd();

  int column() const { return state_.column; }  // characters on the line so far

 private:
  // Whether a width ends the lines (0 and 255 do not).
  bool limited() const { return state_.width > 0 && state_.width < noLimit; }
  // Ends the line first when already past the column; the blanks up to it.
  int blanksToTab(int column);

  ByteSink& sink_;
  LineState own_;
  LineState& state_;
  std::string line_;  // a tabbed line being put together
};

}  // namespace catlabel
