#include "ui/catalogue_problem.h"

#include <string_view>

#include "core/program.h"
#include "screen/placed_text.h"
#include "screen/prompt_regions.h"
#include "ui/find_screen.h"

namespace catlabel {

namespace {

constexpr ScreenRect problemBox{19, 5, 22, 75};
constexpr std::string_view notRecordedText = "Catalogue Not Updated";
constexpr std::size_t lineWidth = 68;

}  // namespace

void showCatalogueProblem(Program& program) {
  Console& console = program.console;
  const std::string cause = screenTextOf(program.catalogue.problem);
  console.setColour(colour::white, colour::red);
  drawBox(console, problemBox);
  printAt(console, 20, 7, notRecordedText);
  printAt(console, 21, 7, cause.substr(0, lineWidth));
  if (cause.size() > lineWidth) printAt(console, 22, 7, cause.substr(lineWidth, lineWidth));
  console.playSound(soundEffect::message);
  program.screen.messageTimer = console.timeOfDay();
}

}  // namespace catlabel
