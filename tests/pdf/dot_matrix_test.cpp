// The dot-matrix subset: pitch and line spacing as the default codes set
// them, commands skipped whole, unknown ones reported once, continuous forms.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pdf/pdf_capture.h"
#include "pdf/printer_streams.h"

namespace catlabel::pdf::testing {
namespace {

// Checks the dot-matrix interpreter at two levels. The first three tests run the whole program and
// measure words in the finished PDF, in points, or read its error output. The others use capture
// and read the cells and notices directly. Horizontal positions differ between the two: words in
// the PDF include the quarter-inch margin, while captured cells count from the start of the print
// line, so a line's first cell is at 0.
constexpr double inch = 72.0;

// Lines of two words: the second starts 11 columns after the first.
std::string measureLine(const std::string& name) { return name + std::string(11 - name.size(), ' ') + "X" + name; }

TEST(DotMatrix, CompressedCodesPrintAbout17CharactersPerInchAndPica10) {
  // 0x0F turns compressed type on and 0x12 turns it off before the line end, so the third line
  // shows that the pitch really goes back.
  const std::string stream = measureLine("PICA") + lineEnd + "\x0f" + measureLine("SMALL") + "\x12" + lineEnd +
                             measureLine("AGAIN") + lineEnd;
  const ProgramRun run = runCatlabelPdf({}, stream);
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<PdfWord> words = pdfWords(run.pdf);
  // Taking the difference of two words on one line cancels the margin. Eleven columns are 79.2
  // points at 10 characters per inch and about 46.2 at 17.14.
  const auto elevenColumns = [&](const std::string& name) {
    return findWord(words, "X" + name).xMin - findWord(words, name).xMin;
  };
  EXPECT_NEAR(elevenColumns("PICA"), 11 * inch / 10, 0.1);
  EXPECT_NEAR(elevenColumns("SMALL"), 11 * inch / 17.14, 0.1);
  EXPECT_NEAR(elevenColumns("AGAIN"), 11 * inch / 10, 0.1);
  EXPECT_NEAR(findWord(words, "PICA").xMin, inch / 4, 0.1);  // the print line starts a quarter inch in
}

TEST(DotMatrix, EightAndSixLinesPerInch) {
  const std::string stream = "A1" + lineEnd + "A2" + lineEnd + esc + "0" + "B1" + lineEnd + "B2" + lineEnd + esc +
                             "2" + "C1" + lineEnd + "C2" + lineEnd;
  const ProgramRun run = runCatlabelPdf({}, stream);
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<PdfWord> words = pdfWords(run.pdf);
  // Only lines of the same group are compared. The line end after A2 is sent before ESC 0, so the
  // step from A2 to B1 still has the old spacing. The steps expected are 12 points at six lines
  // per inch and 9 at eight.
  const auto spacing = [&](const std::string& line) {
    return findWord(words, line + "2").yMin - findWord(words, line + "1").yMin;
  };
  EXPECT_NEAR(spacing("A"), inch / 6, 0.01);
  EXPECT_NEAR(spacing("B"), inch / 8, 0.01);
  EXPECT_NEAR(spacing("C"), inch / 6, 0.01);
}

TEST(DotMatrix, UnknownCommandsAreReportedOnceEach) {
  const std::string stream = "A" + esc + "z" + "B" + esc + "z" + "C" + esc + "\x80" + esc + "z" + "D" + lineEnd;
  const ProgramRun run = runCatlabelPdf({}, stream);
  ASSERT_EQ(run.status, 0);
  std::vector<std::string> lines;
  // Takes only text closed by a newline; an unfinished last line would not be counted.
  for (std::size_t at = 0, end; (end = run.errors.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(run.errors.substr(at, end - at));
  // ESC z comes three times and gives one line, in the order of first appearance. Code 128 is no
  // printable ASCII character, so its message gives the numbers alone.
  ASSERT_EQ(lines.size(), 2u) << run.errors;
  EXPECT_EQ(lines[0], "catlabel-pdf: skipped the unknown printer command ESC z (27 122)");
  EXPECT_EQ(lines[1], "catlabel-pdf: skipped the unknown printer command ESC (27 128)");
  // Finding the four letters as one word shows that the skipped commands left neither a character
  // nor a gap between them.
  EXPECT_EQ(findWord(pdfWords(run.pdf), "ABCD").page, 1);
}

struct SkippedCommand {
  const char* name;
  std::string bytes;  // their arguments and data hold printable bytes
};

void PrintTo(const SkippedCommand& c, std::ostream* out) { *out << c.name; }

class DotMatrixSkips : public ::testing::TestWithParam<SkippedCommand> {};

TEST_P(DotMatrixSkips, NoByteOfTheCommandIsPrinted) {
  // The letters on both sides catch errors either way: if the argument of ESC - were printed the
  // text would be A1B, and if a command took too much the B would be gone.
  const CapturedRender render = capture(StreamKind::dotMatrix, "A" + GetParam().bytes + "B");
  EXPECT_EQ(render.text(), "AB");
  // Known commands are skipped silently, unlike the unknown ones above.
  EXPECT_TRUE(render.notices.empty());
}

// Lengths follow from the arguments. A bit image with count 3 takes xyz, and two columns of 24-dot
// graphics take three bytes each, abcdef. The tab list runs up to its zero byte. ESC C takes one
// byte, or two when the first is zero. Zero bytes are added as std::string(1, '\0') because a
// literal is appended only up to its first zero.
INSTANTIATE_TEST_SUITE_P(
    Commands, DotMatrixSkips,
    ::testing::Values(SkippedCommand{"underline", esc + "-1"}, SkippedCommand{"spacing", esc + "3A"},
                      SkippedCommand{"master select", esc + "!0"}, SkippedCommand{"margin", esc + "l5"},
                      SkippedCommand{"absolute position", esc + "$AB"},
                      SkippedCommand{"tabs", esc + "D" + "\x08\x10" + "ABC" + std::string(1, '\0')},
                      SkippedCommand{"page length in inches", esc + "C" + std::string(1, '\0') + "B"},
                      SkippedCommand{"page length in lines", esc + "CB"},
                      SkippedCommand{"bit image", esc + "K" + "\x03" + std::string(1, '\0') + "xyz"},
                      SkippedCommand{"24-dot graphics", esc + "*" + "\x21" + "\x02" + std::string(1, '\0') + "abcdef"},
                      SkippedCommand{"extended", esc + "(U" + "\x01" + std::string(1, '\0') + "Z"},
                      SkippedCommand{"reset", esc + "@"}),
    [](const ::testing::TestParamInfo<SkippedCommand>& testCase) { return "Command" + std::to_string(testCase.index); });

TEST(DotMatrix, LinesPastTheFormGoOnTheNextSheetAndFormFeedsEjectEvenBlankSheets) {
  std::string stream;
  for (int line = 1; line <= 70; ++line) stream += "L" + std::to_string(line) + lineEnd;
  // The first form feed ends the sheet with L67 to L70, the second ends a sheet that holds
  // nothing. No fourth sheet is started after it.
  stream += "\f\f";
  const CapturedRender render = capture(StreamKind::dotMatrix, stream);
  ASSERT_EQ(render.pages.size(), 3u);  // 66 lines at 6 lines per inch fill the first sheet
  // The last cell belongs to L66, whose top is 65 line steps of 12 points below the first.
  EXPECT_EQ(render.pages[0].cells.back().top, 65 * 12.0f);
  EXPECT_EQ(render.pages[1].cells.front().top, 0.0f);
  EXPECT_TRUE(render.pages[2].cells.empty());
}

TEST(DotMatrix, LongLinesWrapAtTheEndOfThePrintLine) {
  const CapturedRender pica = capture(StreamKind::dotMatrix, std::string(85, 'W'));
  ASSERT_EQ(pica.pages.size(), 1u);
  // At 10 characters per inch 80 fit on the line, so index 79 is the last one there and index 80
  // starts the next line at the left.
  EXPECT_EQ(pica.pages[0].cells[79].top, 0.0f);
  EXPECT_EQ(pica.pages[0].cells[80].top, 12.0f);
  EXPECT_EQ(pica.pages[0].cells[80].left, 0.0f);
  const CapturedRender compressed = capture(StreamKind::dotMatrix, "\x0f" + std::string(140, 'W'));
  // The same 8 inches hold 137 compressed characters, as 8 times 17.14 is about 137.1, so index
  // 137 is the first to wrap.
  EXPECT_EQ(compressed.pages[0].cells[136].top, 0.0f);
  EXPECT_EQ(compressed.pages[0].cells[137].top, 12.0f);
}

}  // namespace
}  // namespace catlabel::pdf::testing
