#include "screen/raised_box.h"

#include <string>

#include "screen/message_box.h"
#include "screen/placed_text.h"

namespace catlabel {

namespace {
constexpr char lowerHalfBlock = '\xDC';
constexpr char doubleLine = '\xCD';
}  // namespace

void raisedBox(Console& console, const ScreenRect& box) {
  writeAt(console, box.top - 1, box.left, std::string(static_cast<std::size_t>(box.right - box.left + 1), lowerHalfBlock),
          Console::makeAttribute(colour::red, colour::blue));
  messageBox(console, box.top, box.left, box.bottom, box.right);
  writeAt(console, box.top, box.right + 1, std::string(2, lowerHalfBlock),
          Console::makeAttribute(colour::black, colour::blue));
}

void panelRule(Console& console, int row, int column, int width) {
  writeAt(console, row, column, std::string(static_cast<std::size_t>(width), doubleLine), onRed(colour::black));
}

}  // namespace catlabel
