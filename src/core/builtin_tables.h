#pragma once
// The built-in tables of the user interface: parameter names, the command
// menu and its highlighted letters, the parameter value texts, the border
// line characters and the date formats. Fixed data, read by every screen.
#include <array>
#include <string_view>

#include "base/program_identity.h"
#include "core/program_state.h"

namespace catlabel::builtin {

inline constexpr std::string_view versionText = catlabelVersionText;
inline constexpr std::string_view createdByText = "Created by CATLABEL";
inline constexpr std::string_view dirSpec = "*.*";
// Both three characters, so that one overwrites the other on the screen.
inline constexpr std::array<std::string_view, 2> yesNoText = {"Yes", "No "};

// Index by parameter number; index 0 is unused.
inline constexpr std::array<std::string_view, parameterCount + 1> parameterNames = {
    "",           "Disk Drive",    "Filespec",         "Sort Files by",  "Sort Direction",
    "Output Device", "Format",     "Border Line Type", "Lines Per List", "Title for List"};

// Index 1..9. Line 4 keeps a blank between "LPT" and ":" for the port digit.
inline constexpr std::array<std::string_view, 10> commandMenu = {
    "",
    "H or F1 - HELP  A - Space",
    "P - Print List  Z - ZIP",
    "L - Line Feed   E - Eject Page",
    "T - LPT :",
    "S - Save Title on Disk Drive",
    "R - Read Title from Disk Drive",
    "",
    "C - Configuration",
    "F10 or ESC - Quit CATLABEL"};

struct KeyMarkRow {
  char letter;
  int rowOffset;
  int columnOffset;
};

// Each mark lies over its letter of the command menu line; "a" is the a of "Space".
inline constexpr std::array<KeyMarkRow, 11> keyMarks = {{{'H', 1, 10},
                                                          {'a', 1, 22},
                                                          {'P', 2, 4},
                                                          {'L', 3, 4},
                                                          {'E', 3, 20},
                                                          {'T', 4, 6},
                                                          {'S', 5, 4},
                                                          {'R', 6, 4},
                                                          {'C', 8, 4},
                                                          {'Z', 2, 20},
                                                          {'Q', 9, 13}}};

// Value texts of the parameters (the devices name themselves in their
// table). sortKeyNames index 1..5; directionNames from 0.
inline constexpr std::array<std::string_view, 6> sortKeyNames = {"", "Name", ".Ext", "Date", "Size", "No Sort"};
inline constexpr std::array<std::string_view, 2> directionNames = {"Ascending", "Descending"};

// Border line characters: rows are roles, columns the styles 1..5.
namespace borderRow {
inline constexpr int topLeft = 1;
inline constexpr int topRight = 2;
inline constexpr int bottomRight = 3;
inline constexpr int bottomLeft = 4;
inline constexpr int side = 5;
inline constexpr int horizontal = 6;
inline constexpr int separatorLeft = 7;
inline constexpr int separatorRight = 8;
inline constexpr int separatorLine = 9;
inline constexpr int cutMarkLeft = 10;
inline constexpr int cutMarkRight = 11;
}  // namespace borderRow

inline constexpr int borderRowCount = 11;
inline constexpr int borderStyleCount = 5;

// Index [row 1..11][style 1..5]; row 0 and style 0 are unused.
using BorderStyle = std::array<std::array<char, borderStyleCount + 1>, borderRowCount + 1>;
extern const BorderStyle borderStyle;

// The character of one role in one style (1..5); a blank outside the table.
char borderChar(int row, int style);

// The Border Line Type texts naming the styles, index 1..5.
inline constexpr std::array<std::string_view, 6> borderTypeNames = {
    "", "IBM    \xC7\xC4\xC4\xC4\xB6", "IBM    \xC3\xC4\xC4\xC4\xB4", "ASCII  |---|", "NONE        ",
    "IBM    \xCC\xCD\xCD\xCD\xB9"};

// Date formats, index 0..8: the text shown, the order of the parts and the
// separator.
struct DateFormatRow {
  std::string_view shown;
  DateOrder dateOrder;
  std::string_view dateSeparator;
};
inline constexpr int dateFormatCount = 9;
inline constexpr std::array<DateFormatRow, dateFormatCount> dateFormats = {{
    {"MM/DD/YY", DateOrder::monthDayYear, "/"},
    {"DD/MM/YY", DateOrder::dayMonthYear, "/"},
    {"YY/MM/DD", DateOrder::yearMonthDay, "/"},
    {"MM-DD-YY", DateOrder::monthDayYear, "-"},
    {"DD-MM-YY", DateOrder::dayMonthYear, "-"},
    {"YY-MM-DD", DateOrder::yearMonthDay, "-"},
    {"MM.DD.YY", DateOrder::monthDayYear, "."},
    {"DD.MM.YY", DateOrder::dayMonthYear, "."},
    {"YY.MM.DD", DateOrder::yearMonthDay, "."},
}};

// The non-laser code lists: their screen names and default codes, index 0..3.
inline constexpr std::array<std::string_view, 4> codeListNames = {"Compressed ON", "8 Lines per Inch",
                                                                  "Compressed OFF", "6 Lines per Inch"};
inline constexpr int codeListStorage = 30;  // room kept in each list before it grows

// Copies the texts and tables of the main screen into the program state
// (version, created-by and yes/no texts, parameter names, menu, key marks).
void fillBuiltinTables(ProgramState& state);

}  // namespace catlabel::builtin
