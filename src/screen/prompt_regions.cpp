#include "screen/prompt_regions.h"

#include "screen/message_box.h"

namespace catlabel {

void drawBox(Console& console, const ScreenRect& box) { messageBox(console, box.top, box.left, box.bottom, box.right); }

void openPrompt(Console& console, const PromptRegion& region) {
  drawBox(console, region.box);
  console.locate(region.textRow, region.textColumn);
}

void clearArea(Console& console, const ScreenRect& area) {
  console.clearRect(area.top, area.left, area.bottom, area.right,
                    Console::makeAttribute(colour::grey, colour::blue));
}

void closePrompt(Console& console, const PromptRegion& region) { clearArea(console, region.clearArea); }

}  // namespace catlabel
