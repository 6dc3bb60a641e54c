#pragma once
// Printing on a paper disk sleeve in a LaserJet III: the refusal of a format
// without a sleeve margin, the prompt to insert the sleeve, and the set-up.
#include <string_view>

#include "core/format_table.h"
#include "core/text_columns.h"

namespace catlabel {

struct Program;
class RunQuestions;

inline constexpr std::string_view sleeveNotSuitableText = "Size not suitable for printing on a disk sleeve";
inline constexpr std::string_view sleeveQuitText = "Press return to Quit";
inline constexpr std::string_view sleeveInsertText = "Insert an 8\xAB x 5\xAB sheet in a PLAIN PAPER SLEEVE (not Tyvek)";
inline constexpr std::string_view sleeveEdgeText = "before inserting the bottom edge of the sleeve first into";
inline constexpr std::string_view sleeveContinueText = "the LaserJet III.  Press return to continue, ESC to Quit";

// Asks for the sleeve and sends its set-up and a line end to out. False when
// the format has no sleeve margin or the user quit: nothing is sent then.
bool askAndSetUpSleeve(Program& program, TextColumns& out, const FormatSpec& format, int sleeveMargin,
                       RunQuestions& questions);

}  // namespace catlabel
