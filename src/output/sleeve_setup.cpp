#include "output/sleeve_setup.h"

#include "core/program.h"
#include "output/label_commands.h"
#include "output/run_questions.h"

namespace catlabel {

bool askAndSetUpSleeve(Program& program, TextColumns& out, const FormatSpec& format, int sleeveMargin,
                       RunQuestions& questions) {
  Console& console = program.console;
  console.setColour(colour::white, colour::blue);
  bool inserted = false;
  if (sleeveMargin == 0) {
    questions.sleeveNotSuitable(program);
  } else if (questions.sleeveInserted(program)) {
    inserted = true;
    out.text(sleeveSetupCommand(format.sizedFor, format.compressed, sleeveMargin));
    out.lineEnd();
  }
  console.clearRect(17, 8, 19, 70, Console::keepAttribute);
  return inserted;
}

}  // namespace catlabel
