#include "core/laser_commands.h"

#include "core/text_blanks.h"

namespace catlabel {

std::string buildLaserBefore(const CatalogSettings& settings, int row) {
  std::string joined;
  if (row < 0 || row >= maxFormatRows) return joined;
  const auto& commands = settings.laserCommands[static_cast<std::size_t>(row)];
  for (int command = 0; command < laserCommandCount - 1; ++command) joined += withoutBlanksAround(commands[command]);
  return joined;
}

}  // namespace catlabel
