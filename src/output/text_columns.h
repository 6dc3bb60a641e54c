#pragma once
// The line-printer model of the report file and the printer channel: a current
// column, TAB and SPC, a line width, numbers in number style, CR LF line ends.
#include <string_view>

#include "platform/byte_sink.h"

namespace catlabel {

class TextColumns {
 public:
  static constexpr int noLimit = 255;  // a width of 255 never breaks a line
  static constexpr int printerWidth = 80;

  explicit TextColumns(ByteSink& sink, int width = noLimit) : sink_(sink), width_(width) {}

  // Writes the bytes. Printable bytes advance the column, CR returns it to 0,
  // backspace steps back, other control bytes leave it; a printable byte at
  // the line width ends the line first.
  void text(std::string_view bytes);
  // Continues at 1-based column n, ending the line first when already past it.
  void tab(int column);
  void spaces(int count);
  void number(long long value);  // number style
  void lineEnd();

  int column() const { return column_; }  // characters on the line so far
  int width() const { return width_; }
  void setWidth(int width) { width_ = width; }

 private:
  void advance(unsigned char byte);

  ByteSink& sink_;
  int width_;
  int column_ = 0;
};

}  // namespace catlabel
