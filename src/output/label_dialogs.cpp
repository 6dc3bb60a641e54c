#include "output/label_dialogs.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/label_sheet_file.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program.h"
#include "output/label_sheet_map.h"
#include "platform/volume/short_names.h"
#include "screen/edit_field.h"
#include "screen/placed_text.h"

namespace catlabel {

namespace {

constexpr int dialogColumn = 4;
constexpr int dialogRight = 38;  // the fields end here, left of the map

// An entry for a number, in capitals, and what it reads as: its leading
// number rounded to a whole one (0 when it begins with none).
struct NumberAnswer {
  std::string entry;
  double value = 0;
  bool cancels() const { return entry == keys::escape || entry == "Q" || value == 0; }
  bool inShortRange() const {
    return std::fabs(value) <= static_cast<double>(std::numeric_limits<short>::max());
  }
};

NumberAnswer readNumberAnswer(Console& console, int row, int column, std::string_view emptyMeans) {
  console.locate(row, column);
  FieldOptions options;
  options.rightEdge = dialogRight;
  options.escapeEnds = true;
  std::string typed;
  editField(console, typed, options);
  std::string entry = upperAscii(typed);
  if (entry.empty()) entry = emptyMeans;
  const LeadingNumber number = leadingNumber(entry);
  return {entry, number.found ? roundHalfEven(number.value) : 0.0};
}

void show(Console& console, int row, std::string_view text) { printAt(console, row, dialogColumn, text); }

void blankRows(Console& console, int top, int bottom) {
  console.clearRect(top, dialogColumn, bottom, dialogRight, console.currentAttribute());
}

void refuse(Console& console, std::string_view reason) {
  show(console, 6, reason);
  show(console, 7, selectAnotherText);
}

// The number without its sign; an answer beyond any position is shown as
// typed, cut to the room on the row.
std::string unsignedText(const NumberAnswer& answer) {
  if (answer.inShortRange()) return std::to_string(static_cast<long long>(std::fabs(answer.value)));
  const std::size_t start = answer.entry.find_first_not_of(" +-");
  return answer.entry.substr(start == std::string::npos ? 0 : start, 11);
}

NumberAnswer askOnce(Console& console, int defaultPosition) {
  const std::string shownDefault = std::to_string(defaultPosition);
  show(console, 9, positionPromptText);
  show(console, 12, markUsedText);
  show(console, 13, markUsedText2);
  show(console, 10, std::string(positionExitText) + shownDefault + "]" + std::string(10, ' '));
  const int fieldColumn = dialogColumn + static_cast<int>(positionExitText.size() + shownDefault.size()) + 1;
  NumberAnswer answer = readNumberAnswer(console, 10, fieldColumn, shownDefault);
  blankRows(console, 6, 7);
  return answer;
}

}  // namespace

std::optional<int> askLabelPosition(Program& program) {
  Console& console = program.console;
  LabelSheet& sheet = program.labels.sheet;
  for (;;) {
    const int lowest = lowestFreePosition(sheet);
    drawLabelSheetMap(console, sheet, program.labels.templateSheet);
    for (bool redraw = false; !redraw;) {
      const NumberAnswer answer = askOnce(console, lowest);
      if (answer.cancels()) return std::nullopt;
      if (!answer.inShortRange() || std::fabs(answer.value) > sheet.sheetSize) {
        refuse(console, unsignedText(answer) + std::string(notValidText));
        continue;
      }
      const int position = static_cast<int>(std::fabs(answer.value));
      bool& used = sheet.usedPositions[static_cast<std::size_t>(position)];
      if (answer.value < 0) {
        used = true;
        keepLabelSheet(program);
        redraw = true;
      } else if (used) {
        refuse(console, std::string(positionWordText) + numberStyle(position) + std::string(usedAlreadyText));
      } else {
        return position;
      }
    }
  }
}

std::optional<int> askLabelCopies(Console& console) {
  blankRows(console, 12, 13);
  show(console, 12, copiesPromptText);
  const NumberAnswer answer =
      readNumberAnswer(console, 12, dialogColumn + static_cast<int>(copiesPromptText.size()), "1");
  // More copies than a print series can count are taken as a slip of the hand.
  if (answer.cancels() || answer.value < 1 || !answer.inShortRange()) return std::nullopt;
  return static_cast<int>(answer.value);
}

}  // namespace catlabel
