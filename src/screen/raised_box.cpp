#include "screen/raised_box.h"

#include <string>

#include "screen/message_box.h"

namespace catlabel {

namespace {
constexpr char lowerHalfBlock = '\xDC';
}

void raisedBox(Console& console, const ScreenRect& box) {
  console.locate(box.top - 1, box.left);
  console.writeAttr(std::string(static_cast<std::size_t>(box.right - box.left + 1), lowerHalfBlock),
                    Console::makeAttribute(colour::red, colour::blue));
  messageBox(console, box.top, box.left, box.bottom, box.right);
  console.locate(box.top, box.right + 1);
  console.writeAttr(std::string(2, lowerHalfBlock), Console::makeAttribute(colour::black, colour::blue));
}

}  // namespace catlabel
