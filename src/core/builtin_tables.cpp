#include "core/builtin_tables.h"

#include "core/output_device.h"

namespace catlabel::builtin {

namespace {
constexpr char c(int code) { return static_cast<char>(code); }
}  // namespace

// Code page 437 codes, styles 1 to 5 (2 is the default single line).
const BorderStyle borderStyle = {{
    {},
    {0, c(201), c(218), c(45), c(32), c(201)},  // top-left corner
    {0, c(187), c(191), c(45), c(32), c(187)},  // top-right corner
    {0, c(188), c(217), c(45), c(32), c(188)},  // bottom-right corner
    {0, c(200), c(192), c(45), c(32), c(200)},  // bottom-left corner
    {0, c(186), c(179), c(124), c(32), c(186)},  // side
    {0, c(205), c(196), c(45), c(32), c(205)},  // horizontal line
    {0, c(199), c(195), c(124), c(32), c(204)},  // separator, left end
    {0, c(182), c(180), c(124), c(32), c(185)},  // separator, right end
    {0, c(196), c(196), c(45), c(32), c(205)},  // separator line
    {0, c(199), c(195), c(45), c(32), c(199)},  // cut mark, left end
    {0, c(182), c(180), c(45), c(32), c(182)},  // cut mark, right end
}};

char borderChar(int row, int style) {
  if (row < 1 || row > borderRowCount || style < 1 || style > borderStyleCount) return ' ';
  return borderStyle[row][style];
}

void fillBuiltinTables(ProgramState& state) {
  state.versionText = versionText;
  state.createdByText = createdByText;
  state.yesNoText = {std::string(yesNoText[0]), std::string(yesNoText[1])};
  state.dirSpec = dirSpec;
  for (std::size_t i = 1; i < parameterNames.size(); ++i) state.parameterNames[i] = parameterNames[i];
  for (std::size_t i = 1; i < commandMenu.size(); ++i) state.commandMenu[i] = commandMenu[i];
  for (std::size_t i = 0; i < keyMarks.size(); ++i)
    state.keyMarks[i] = KeyMark{std::string(1, keyMarks[i].letter), keyMarks[i].rowOffset, keyMarks[i].columnOffset};
  state.lastDeviceIndex = outputDeviceCount - 1;
}

}  // namespace catlabel::builtin
