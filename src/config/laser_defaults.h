#pragma once
// The default laser command set, chosen by the kind of format row.
#include <array>
#include <string>

#include "core/catalog_settings.h"
#include "core/format_table.h"

namespace catlabel {

using LaserCommandRow = std::array<std::string, laserCommandCount>;

// Commands 1 to 8 for the row: the compressed pitch and line spacing for a
// compressed format, the larger top margin for a page format.
LaserCommandRow defaultLaserCommands(const FormatSpec& format);

}  // namespace catlabel
