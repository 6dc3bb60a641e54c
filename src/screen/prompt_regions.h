#pragma once
// The named places of the prompt and message boxes, so that a box and the
// area blanked when it goes are written down once.
#include "platform/console/console.h"

namespace catlabel {

struct ScreenRect {
  int top = 1, left = 1, bottom = 1, right = 1;
};

// A prompt box, and the area blanked in grey on blue when it goes (the box
// with its shadow).
struct PromptRegion {
  ScreenRect box;
  ScreenRect clearArea;
  int textRow = 0, textColumn = 0;  // where its first line of text starts
};

namespace promptRegion {
// The entry of a text parameter on the main screen.
inline constexpr PromptRegion parameterEntry{{19, 5, 21, 75}, {19, 5, 22, 77}, 20, 6};
// The refusal of a file specification, below the entry.
inline constexpr PromptRegion specRefusal{{21, 5, 23, 75}, {21, 5, 23, 77}, 21, 6};
// The name of the report file of a Disk run.
inline constexpr PromptRegion reportFileName{{19, 5, 21, 75}, {19, 4, 22, 77}, 20, 6};
// The progress box of a file or printer listing.
inline constexpr PromptRegion progress{{19, 5, 22, 75}, {17, 5, 23, 77}, 20, 6};
}  // namespace promptRegion

// The message area of the main screen, which the command loop clears; the
// short boxes of the title commands and the error handler stand in it.
namespace messageRegion {
inline constexpr ScreenRect area{19, 20, 22, 58};
inline constexpr ScreenRect twoLines{19, 22, 21, 53};
inline constexpr ScreenRect threeLines{19, 22, 22, 53};
inline constexpr ScreenRect writeProtect{19, 22, 22, 60};  // also the full-disk box
}  // namespace messageRegion

// The message box on the rectangle.
void drawBox(Console& console, const ScreenRect& box);
// The prompt's box, with the cursor where its text starts.
void openPrompt(Console& console, const PromptRegion& region);
// The rectangle blanked in grey on blue.
void clearArea(Console& console, const ScreenRect& area);
void closePrompt(Console& console, const PromptRegion& region);

}  // namespace catlabel
