#include "output/screen_box.h"

#include <string>

#include "core/builtin_tables.h"
#include "core/program.h"
#include "output/run_questions.h"

namespace catlabel {

ScreenBox::ScreenBox(Program& program, RunQuestions& questions)
    : program_(program), questions_(questions), console_(program.console), style_(program.settings.borderStyle) {}

void ScreenBox::endLine() {
  questions_.screenListingLine(program_, console_.cursorRow());
  console_.printText("", true);
}

char ScreenBox::border(int row) const { return builtin::borderChar(row, style_); }

void ScreenBox::tab(int column) {
  if (console_.cursorColumn() > column) endLine();
  if (console_.cursorColumn() < column)
    console_.printText(std::string(static_cast<std::size_t>(column - console_.cursorColumn()), ' '));
}

void ScreenBox::text(std::string_view text) { console_.printText(text); }

void ScreenBox::open() {
  tab(leftColumn);
  text(std::string(1, border(builtin::borderRow::side)));
}

void ScreenBox::close() {
  tab(rightColumn);
  console_.printText(std::string(1, border(builtin::borderRow::side)));
  endLine();
}

void ScreenBox::sideLine(int column, std::string_view content) {
  open();
  tab(column);
  text(content);
  close();
}

void ScreenBox::rule(int leftRow, int middleRow, int rightRow) {
  constexpr std::size_t innerWidth = rightColumn - leftColumn - 1;
  tab(leftColumn);
  console_.printText(std::string(1, border(leftRow)) + std::string(innerWidth, border(middleRow)) + border(rightRow));
  endLine();
}

}  // namespace catlabel
