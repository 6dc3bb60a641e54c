#pragma once
// The code on a label (label-code = qr in catlabel.conf): a QR code that
// names the disk, so that a phone's scan of the label leads back to its
// listing. It goes on template sheets printed to a port that renders pages,
// at the right of the label, and the text keeps to the rest.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sheet_template.h"
#include "store/disk_code.h"

namespace catlabel {

// The dark modules of the text's QR code, row by row; empty when the text is
// too long for one.
std::vector<std::vector<bool>> qrModules(std::string_view text);

// The square the code takes at the right of the label's area, and what is
// left of the area for the text; the code's side is at most 25 mm.
struct CodePlace {
  LabelRectangle code;
  LabelRectangle text;
};
CodePlace codePlace(const LabelRectangle& area);

// The PCL of the modules in `square` as rectangle fills, a quiet zone of two
// modules around them: a push of the cursor, one fill per run of dark modules
// in a row, the pop. Each is sent on a line of its own, as the column model
// breaks long lines; the pop undoes the line ends between them.
std::vector<std::string> qrFillCommands(const std::vector<std::vector<bool>>& modules, const LabelRectangle& square);

}  // namespace catlabel
