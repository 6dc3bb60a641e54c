#include "config/laser_defaults.h"

#include <string_view>

namespace catlabel {

namespace {

// Each command as "\x1B" followed by its text; a page format falls back to
// the normal or compressed command where it has none of its own.
struct DefaultCommand {
  std::string_view normal;
  std::string_view compressed;
  std::string_view page;
};

const std::array<DefaultCommand, laserCommandCount> defaultCommands = {{
    {"E\x1B(10U", "E\x1B(10U", ""},            // Symbol
    {"(s0P", "(s0P", ""},                      // Spacing
    {"(s10.00h12.0V", "(s16.66h8.5V", ""},     // Pitch & Point Size
    {"&l0O", "&l0O", ""},                      // Orientation
    {"&l0E", "&l0E", "&l2E"},                  // Top Margin
    {"&l6D", "&l8D", ""},                      // Lines per inch
    {"&a0l1R", "&a0l1R", ""},                  // Left Margin, Row
    {"E", "E", ""},                            // Reset
}};

}  // namespace

LaserCommandRow defaultLaserCommands(const FormatSpec& format) {
  const bool page = layoutFamily(format.code) == LayoutFamily::page;
  LaserCommandRow commands;
  for (std::size_t index = 0; index < commands.size(); ++index) {
    const DefaultCommand& command = defaultCommands[index];
    std::string_view text = format.compressed ? command.compressed : command.normal;
    if (page && !command.page.empty()) text = command.page;
    commands[index] = "\x1B" + std::string(text);
  }
  return commands;
}

}  // namespace catlabel
