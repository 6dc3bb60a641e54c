#include "ui/names_switch.h"

#include <string>

#include "core/extra_settings_file.h"
#include "core/program.h"
#include "screen/placed_text.h"
#include "screen/prompt_regions.h"

namespace catlabel {

namespace {

constexpr int messageColumn = 24;

}  // namespace

// A failed save still switches the names for this run, and says the choice
// was not kept.
void switchNames(Program& program) {
  Console& console = program.console;
  const bool saved = switchLongNames(program);
  console.setColour(colour::white, colour::red);
  drawBox(console, saved ? messageRegion::twoLines : messageRegion::threeLines);
  printAt(console, 20, messageColumn, longNamesShown(program) ? longNamesShownText : shortNamesShownText);
  if (!saved) printAt(console, 21, messageColumn, choiceNotSavedText);
  console.playSound(soundEffect::message);
  program.screen.messageTimer = console.timeOfDay();
}

}  // namespace catlabel
