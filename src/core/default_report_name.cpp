#include "core/default_report_name.h"

namespace catlabel {

std::string defaultReportFileName(const ProgramState& state) {
  std::string name = std::string(1, static_cast<char>(state.startDrive)) + ":" + state.startDir.text();
  if (name.back() != '\\') name += '\\';
  return name + std::string(reportFileDefaultName);
}

}  // namespace catlabel
