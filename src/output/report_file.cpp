#include "output/report_file.h"

#include "core/default_report_name.h"
#include "core/program.h"
#include "platform/io/typed_host_path.h"
#include "screen/edit_field.h"
#include "screen/prompt_regions.h"

namespace catlabel {

namespace {

using namespace colour;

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
  openPrompt(console, promptRegion::reportFileName);
  const std::string defaultName = defaultReportFileName(program.state);
  console.printText(reportFilePrompt);
  std::string typed = defaultName;
  FieldOptions options;
  options.startWithText = true;  // Up and Down end the entry as Enter does
  options.creditsOnTilde = false;  // "~/" begins a path in the home folder
  editField(console, typed, options);
  closePrompt(console, promptRegion::reportFileName);
  const std::optional<std::string> hostPath = typedHostPath(typed);
  program.errors.reportFileOnHost = hostPath.has_value();
  if (hostPath) return *hostPath;
  return normalisedReportFileName(typed, program.state.startDrive, defaultName);
}

}  // namespace catlabel
