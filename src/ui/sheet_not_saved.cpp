#include "ui/sheet_not_saved.h"

#include <string>

#include "core/program.h"
#include "screen/message_box.h"
#include "screen/placed_text.h"
#include "screen/prompt_regions.h"

namespace catlabel {

namespace {

constexpr int textColumn = 24;
constexpr std::string_view notSavedText = "Label Sheet Not Saved In CATLABEL.AVY";

// The host's reason, without the path before it, cut to the box.
std::string reasonLine(const std::string& failure) {
  const std::size_t colon = failure.rfind(": ");
  std::string reason = colon == std::string::npos ? failure : failure.substr(colon + 2);
  reason.resize(static_cast<std::size_t>(messageRegion::writeProtect.right - textColumn), ' ');
  return reason;
}

}  // namespace

void showSheetNotSaved(Program& program) {
  const std::string& failure = program.labels.sheetNotSaved;
  if (failure.empty()) return;
  Console& console = program.console;
  console.setColour(colour::white, colour::red);
  drawBox(console, messageRegion::writeProtect);
  printAt(console, 20, textColumn, notSavedText);
  printAt(console, 21, textColumn, reasonLine(failure));
  printAt(console, 22, textColumn, pressAnyKeyText);
  console.playSound(soundEffect::message);
  console.waitKey();
  program.screen.messageTimer = 1.0;  // the box goes at the next turn
}

}  // namespace catlabel
