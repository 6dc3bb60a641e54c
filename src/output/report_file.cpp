#include "output/report_file.h"

#include "core/program.h"
#include "errors/default_report_name.h"
#include "ui/edit_field.h"
#include "ui/message_box.h"

namespace catlabel {

namespace {

using namespace colour;
constexpr int fieldRightEnd = 75;
// Callers outside the main screen pass 2: the field starts with the text.
constexpr int keepTextSelector = 2;

}  // namespace

std::string normalisedReportFileName(std::string_view typed, int startDrive, std::string_view defaultName) {
  if (typed.empty()) return std::string(defaultName);
  std::string name(typed);
  if (name.find(':') == std::string::npos) name = std::string(1, static_cast<char>(startDrive)) + ":\\" + name;
  for (std::size_t doubled; (doubled = name.find("\\\\")) != std::string::npos;) name.erase(doubled, 1);
  if (name.back() == '\\') name.pop_back();
  return name;
}

std::string askReportFileName(Program& program) {
  Console& console = program.console;
  console.setColour(white, red);
  messageBox(console, 19, 5, 21, 75);
  const std::string defaultName = defaultReportFileName(program.state);
  console.locate(20, 6);
  console.printText(reportFilePrompt);
  std::string typed = defaultName;
  int selector = keepTextSelector;
  program.screen.field.fieldRightEdge = fieldRightEnd;
  editField(program, typed, selector);
  console.clearRect(19, 4, 22, 77, Console::makeAttribute(grey, blue));
  return normalisedReportFileName(typed, program.state.startDrive, defaultName);
}

}  // namespace catlabel
