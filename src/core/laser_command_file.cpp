#include "core/laser_command_file.h"

#include "core/laser_commands.h"
#include "core/program.h"
#include "core/settings_save.h"

namespace catlabel {

bool laserRowWritten(const Program& program, int row) {
  return !buildLaserBefore(program.settings, row).empty() ||
         !program.settings.laserCommands[row][laserCommandCount - 1].empty();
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
