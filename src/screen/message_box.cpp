#include "screen/message_box.h"

namespace catlabel {

void messageBox(Console& console, int top, int left, int bottom, int right) {
  console.clearRect(top, left, bottom, right, Console::makeAttribute(colour::grey, colour::red));
  // The shadow darkens what lies beneath without hiding it.
  const int shadow = Console::makeAttribute(colour::grey, colour::black);
  console.paintRect(top + 1, right + 1, bottom, right + 2, shadow);
  console.paintRect(bottom + 1, left + 2, bottom + 1, right + 2, shadow);
}

}  // namespace catlabel
