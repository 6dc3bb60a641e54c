#include "screen/placed_text.h"

namespace catlabel {

void writeAt(Console& console, int row, int column, std::string_view text, int attribute) {
  console.locate(row, column);
  console.writeAttr(text, attribute);
}

void printAt(Console& console, int row, int column, std::string_view text) {
  console.locate(row, column);
  console.printText(text);
}

}  // namespace catlabel
