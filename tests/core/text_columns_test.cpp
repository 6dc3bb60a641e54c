/*
 * Checks the rules by which TextColumns turns text, tabs and numbers into bytes while it keeps
 * track of the column. The first test runs a table of small writes and compares both the bytes in
 * the sink and the column reached, since a wrong column would only show in a later tab or line
 * break. The second takes the separate calls as its model and requires tabbedLine to match them.
 */
#include "core/text_columns.h"

#include <functional>

#include <gtest/gtest.h>

namespace catlabel {
namespace {

// The column counts from 0 but a tab's target counts from 1, so tab(5) on a new line writes four
// blanks and leaves column 4.
struct ColumnCase {
  const char* what;
  int width;
  std::function<void(TextColumns&)> write;
  std::string bytes;
  int column;
};

// Some results need working out. Without a limit tab(258) counts as 258 - 255 = 3, so two blanks
// are written. In the control byte case only the four characters "(s1B" advance, so tab(8) adds
// three blanks and ends at 7. At width 4 the escape byte after "ABCD" does not break the line; the
// E after it does.
TEST(TextColumns, LinePrinterRules) {
  const ColumnCase cases[] = {
      {"tab pads to the column", TextColumns::noLimit, [](TextColumns& out) { out.text("AB"), out.tab(5); },
       "AB  ", 4},
      {"tab at the column writes nothing", TextColumns::noLimit, [](TextColumns& out) { out.text("ABCD"), out.tab(5); },
       "ABCD", 4},
      {"tab past the column ends the line first", TextColumns::noLimit,
       [](TextColumns& out) { out.text("ABCDEF"), out.tab(3); }, "ABCDEF\r\n  ", 2},
      {"tab below 1 counts as 1", TextColumns::noLimit, [](TextColumns& out) { out.text("A"), out.tab(-4); },
       "A\r\n", 0},
      {"tab beyond the width wraps round it", TextColumns::printerWidth, [](TextColumns& out) { out.tab(83); },
       "  ", 2},
      {"tab beyond 255 without a limit", TextColumns::noLimit, [](TextColumns& out) { out.tab(258); }, "  ", 2},
      {"control bytes do not advance", TextColumns::noLimit,
       [](TextColumns& out) { out.text("\x1B(s1B\x0C"), out.tab(8); }, "\x1B(s1B\x0C   ", 7},
      {"carriage return goes back to 0", TextColumns::noLimit, [](TextColumns& out) { out.text("ABC\rX"); },
       "ABC\rX", 1},
      {"backspace steps back but not below 0", TextColumns::noLimit,
       [](TextColumns& out) { out.text("\bAB\b\b\b"); }, "\bAB\b\b\b", 0},
      {"the line width breaks before the next printable byte", 4,
       [](TextColumns& out) { out.text("ABCD\x1B" "EF"); }, "ABCD\x1B\r\nEF", 2},
      {"255 is no limit", TextColumns::noLimit, [](TextColumns& out) { out.text(std::string(300, 'x')); },
       std::string(300, 'x'), 300},
      {"numbers in number style", TextColumns::noLimit, [](TextColumns& out) { out.number(42), out.number(-7); },
       " 42 -7 ", 7},
      {"spaces, and none for a negative count", TextColumns::noLimit,
       [](TextColumns& out) { out.spaces(3), out.spaces(-2); }, "   ", 3},
      {"a line end is CR LF", TextColumns::noLimit, [](TextColumns& out) { out.text("A"), out.lineEnd(); }, "A\r\n",
       0},
  };
  for (const ColumnCase& c : cases) {
    // Each case gets its own sink and starts at column 0.
    StringSink sink;
    TextColumns out(sink, c.width);
    c.write(out);
    EXPECT_EQ(sink.bytes(), c.bytes) << c.what;
    EXPECT_EQ(out.column(), c.column) << c.what;
  }
}

// The one write of a tabbed line is the bytes and the column of a tab, the
// text and a line end, wherever the line stood and whatever the text holds.
TEST(TextColumns, ATabbedLineIsATabTheTextAndALineEnd) {
  // The text in before sets where the line stands: at the start, short of the target column or
  // past it. At width 8, a tab to 5 leaves room for four characters, so "fit" stays on the line
  // and the longer text has to break.
  const struct {
    int width;
    const char* before;
    int column;
    std::string text;
  } cases[] = {
      {TextColumns::noLimit, "", 5, "README  .TXT       100  05/17/94"},
      {TextColumns::noLimit, "AB", 5, "X"},
      {TextColumns::noLimit, "ABCDEF", 3, "past the column"},
      {TextColumns::noLimit, "", 100, "beyond the row of blanks"},
      {TextColumns::noLimit, "", 5, "with \x1B" "(s0B a control byte"},
      {8, "", 5, "wider than the line"},
      {8, "", 5, "fit"},
  };
  for (const auto& c : cases) {
    // Both writers get the same width and the same text first, so a difference can only come from
    // tabbedLine.
    StringSink oneWrite, pieces;
    TextColumns lined(oneWrite, c.width), split(pieces, c.width);
    lined.text(c.before);
    split.text(c.before);
    lined.tabbedLine(c.column, c.text);
    split.tab(c.column);
    split.text(c.text);
    split.lineEnd();
    EXPECT_EQ(oneWrite.bytes(), pieces.bytes()) << c.text;
    // Equal bytes are not enough: a stale column would put the next line's tab in the wrong place.
    EXPECT_EQ(lined.column(), split.column()) << c.text;
  }
}

}  // namespace
}  // namespace catlabel
