#pragma once
// The calibration page of a template sheet (catlabel --calibration-page):
// on plain paper, a ruled grid every 5 mm (every 10 mm bolder and numbered
// from the page's top left) and the outline of each label. Held against the
// sheet, or with the sheet printed, it shows how far the printer puts things
// from where they are meant, which the user types into the port's
// calibration.
#include <string>
#include <vector>

#include "platform/host/label_template_file.h"

namespace catlabel {

// The PCL of the page, one command or number per line; a form feed ends it.
std::vector<std::string> calibrationPageCommands(const LabelTemplate& sheet, int paperCode);

}  // namespace catlabel
