#pragma once
// The box of the screen listing, from column 15 to column 64: its lines are
// printed at the cursor, so that the screen scrolls as the listing grows.
#include <string_view>

namespace catlabel {

class Console;
class RunQuestions;
struct Program;

class ScreenBox {
 public:
  static constexpr int leftColumn = 15;
  static constexpr int rightColumn = 64;

  // Each line the box completes is handed to the questions, for scrolling back.
  ScreenBox(Program& program, RunQuestions& questions);

  // Continues at the column, on the next line when the cursor is past it.
  void tab(int column);
  void text(std::string_view text);
  // The left side, and the right side that ends the line.
  void open();
  void close();
  // A box line holding the text at the column.
  void sideLine(int column, std::string_view content);
  // A line across the box: two ends and the border row between them.
  void rule(int leftRow, int middleRow, int rightRow);

 private:
  char border(int row) const;
  void endLine();

  Program& program_;
  RunQuestions& questions_;
  Console& console_;
  int style_;
};

}  // namespace catlabel
