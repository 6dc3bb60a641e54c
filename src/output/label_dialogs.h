#pragma once
// The label placer's questions beside the sheet map: which position the
// label goes to (a negative answer marks a position as used), and how many
// copies. Escape, Q or 0 cancel.
#include <optional>
#include <string_view>

namespace catlabel {

struct Program;
class Console;

inline constexpr std::string_view positionPromptText = "Select a Label Position to";
inline constexpr std::string_view positionExitText = "use (ESC to Exit) [";
inline constexpr std::string_view markUsedText = "Enter a negative value to mark";
inline constexpr std::string_view markUsedText2 = "a position as used.";
inline constexpr std::string_view notValidText = " is not a valid position";
inline constexpr std::string_view usedAlreadyText = "was used already.";
inline constexpr std::string_view positionWordText = "Position";
inline constexpr std::string_view selectAnotherText = "Select another.";
inline constexpr std::string_view copiesPromptText = "How many copies  [1]";
inline constexpr std::string_view printingLabelText = "Printing Label";
inline constexpr std::string_view pressKeyToStopText = "Press any key to STOP";

// Asks until the answer is a free position of the sheet, drawing the map
// afresh whenever a position is marked as used (and kept in CATLABEL.AVY).
// Nothing when the user cancelled.
std::optional<int> askLabelPosition(Program& program);

// The number of copies, at least 1; nothing when the user cancelled.
std::optional<int> askLabelCopies(Console& console);

}  // namespace catlabel
