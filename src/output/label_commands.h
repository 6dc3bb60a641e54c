#pragma once
// The HP PCL strings of the label placer: the set-ups of the two pitches,
// the command that puts the next label at its place on an Avery sheet, and
// the set-up of a disk sleeve.
#include <array>
#include <string>
#include <string_view>

#include "core/format_table.h"
#include "core/sheet_template.h"

namespace catlabel {

// PC-8 symbol set, fixed spacing, 16.66 characters per inch at 8.5 point,
// portrait, top margin 0, 8 lines per inch, and the start of a cursor
// position command.
inline constexpr std::string_view laserSmallSetup =
    "\x1B(10U" "\x1B(s0P" "\x1B(s16.66h8.5V" "\x1B&l0O" "\x1B&l0E" "\x1B&l8D" "\x1B&a";
// The same at 10 characters per inch, 12 point, 6 lines per inch.
inline constexpr std::string_view laserLargeSetup =
    "\x1B(10U" "\x1B(s0P" "\x1B(s10.00h12.0V" "\x1B&l0O" "\x1B&l0E" "\x1B&l6D" "\x1B&a";
static_assert(laserSmallSetup.size() == 41 && laserLargeSetup.size() == 42);

// The first line of each label row, in lines from the top of the sheet.
inline constexpr std::array<int, 3> sheetRows5196 = {10, 34, 58};
inline constexpr std::array<int, 6> sheetRows5197At6Lpi = {6, 15, 24, 33, 42, 51};
inline constexpr std::array<int, 6> sheetRows5197At8Lpi = {8, 20, 32, 44, 56, 68};

// Puts the next label at `position` (1..sheetSize) of a 5196 (9) or 5197 (12)
// sheet: the set-up, then ESC "&a" margin "l" row "R". With compression a
// 5197 label is set in the small pitch. No line end.
std::string labelPositionCommand(const LabelPlacement& placement, int sheetSize, int position, bool compression);

// Where a label of a template sheet starts: a sixteenth of an inch inside its
// rectangle, clear of the corners' rounding.
inline constexpr double templateLabelInset = 4.5;  // points

// Puts the next label in `area` (points from the top left of a page of PCL
// page size `paperCode`): the page size and no perforation skip, the set-up, then ESC "&a" margin
// "l" decipoints "V", the left margin in columns and the baseline of the
// line above the label's first (the line end after the command goes down). The set-up is that of the Avery sheets in the small pitch or the
// large one, unless a label of `lines` by `columns` would not fit the area:
// then the pitch, the type and the line spacing shrink until it does. No
// line end.
std::string templatePositionCommand(const LabelRectangle& area, int paperCode, bool smallPitch, int lines,
                                    int columns);

// Resets the printer and sets the pitch, reverse portrait, a top margin of 44
// lines, the lines per inch and the sleeve margin, cursor at row 0. No line end.
std::string sleeveSetupCommand(SizedFor sizedFor, bool compressed, int sleeveMargin);

}  // namespace catlabel
