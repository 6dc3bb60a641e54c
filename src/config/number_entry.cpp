#include "config/number_entry.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "screen/edit_field.h"

namespace catlabel {

int enterNumber(Console& console, int rightEdge, int lowest) {
  const int row = console.cursorRow(), column = console.cursorColumn();
  FieldOptions options;
  options.rightEdge = rightEdge;
  for (;;) {
    std::string typed;
    editField(console, typed, options);
    const std::optional<int> number = typedInteger(typed);
    if (number && *number >= lowest) return *number;
    console.playSound(soundEffect::refusedKey);
    // The refused answer goes before the prompt opens again.
    console.locate(row, column);
    console.writeAttr(std::string(static_cast<std::size_t>(std::max(0, rightEdge - column + 1)), ' '),
                      console.currentAttribute());
  }
}

}  // namespace catlabel
