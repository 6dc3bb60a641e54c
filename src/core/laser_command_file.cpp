#include "core/laser_command_file.h"

#include "core/program.h"
#include "core/settings_save.h"

namespace catlabel {

namespace {

std::string_view withoutBlanksAround(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string buildLaserBefore(const Program& program, int row) {
  const auto& commands = program.settings.laserCommands[static_cast<std::size_t>(row)];
  std::string joined;
  for (int command = 0; command < laserCommandCount - 1; ++command) joined += withoutBlanksAround(commands[command]);
  return joined;
}

bool laserRowWritten(const Program& program, int row) {
  return !buildLaserBefore(program, row).empty() || !program.settings.laserCommands[row][laserCommandCount - 1].empty();
}

std::vector<std::string> laserCommandFileLines(const Program& program) {
  std::vector<std::string> lines;
  for (int row = 1; row <= program.formats.formatCount; ++row) {
    if (!laserRowWritten(program, row)) continue;
    lines.push_back(std::to_string(row) + "," + quotedStyle(program.formats.rows[row].name));
    for (const std::string& command : program.settings.laserCommands[row]) lines.push_back(quotedStyle(command));
  }
  return lines;
}

void saveLaserCommands(Program& program) {
  const std::vector<std::string> lines = laserCommandFileLines(program);
  std::unique_ptr<FileWriter> writer = program.disk.openReplace(program.state.lsrFileName);
  for (const std::string& line : lines) writer->writeLine(line);
  writer->close();
}

}  // namespace catlabel
