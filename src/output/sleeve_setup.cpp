#include "output/sleeve_setup.h"

#include <string>

#include "core/program.h"
#include "output/label_commands.h"
#include "screen/edit_field.h"
#include "screen/placed_text.h"

namespace catlabel {

namespace {

// Only Enter ends the field: the refusal is read, not answered. A run from
// the command line ends with it.
void refuseSleeve(Program& program) {
  if (program.batch) throw BatchRefusal{std::string(sleeveNotSuitableText)};
  Console& console = program.console;
  printAt(console, 18, 18, sleeveNotSuitableText);
  printAt(console, 19, 18, sleeveQuitText);
  std::string answer;
  editField(console, answer);
}

// A run from the command line was started with the sleeve in the printer.
bool sleeveInserted(Program& program) {
  if (program.batch) return true;
  Console& console = program.console;
  printAt(console, 17, 11, sleeveInsertText);
  printAt(console, 18, 11, sleeveEdgeText);
  printAt(console, 19, 11, sleeveContinueText);
  FieldOptions options;
  options.escapeEnds = true;
  std::string answer;
  editField(console, answer, options);
  return answer != "\x1B" && answer != "Q" && answer != "q";
}

}  // namespace

bool askAndSetUpSleeve(Program& program, TextColumns& out, const FormatSpec& format, int sleeveMargin) {
  Console& console = program.console;
  console.setColour(colour::white, colour::blue);
  bool inserted = false;
  if (sleeveMargin == 0) {
    refuseSleeve(program);
  } else if (sleeveInserted(program)) {
    inserted = true;
    out.text(sleeveSetupCommand(format.sizedFor, format.compressed, sleeveMargin));
    out.lineEnd();
  }
  console.clearRect(17, 8, 19, 70, Console::keepAttribute);
  return inserted;
}

}  // namespace catlabel
