// The PCL subset: commands parsed whole and never printed, soft fonts skipped
// by their byte count, resets and form feeds, the sleeve setup.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pdf/pdf_capture.h"
#include "pdf/printer_streams.h"

namespace catlabel::pdf::testing {
namespace {

struct PclCase {
  const char* name;
  std::string bytes;
};

void PrintTo(const PclCase& c, std::ostream* out) { *out << c.name; }

class PclCommands : public ::testing::TestWithParam<PclCase> {};

TEST_P(PclCommands, AreNeverPrintedAsText) {
  std::string stream = "A" + GetParam().bytes + "B";
  const CapturedRender render = capture(StreamKind::pcl, stream);
  EXPECT_EQ(render.text(), "AB");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PclCommands,
    ::testing::Values(PclCase{"default laser commands", laserBeforeNormal.substr(2) + laserBeforePage.substr(2)},
                      PclCase{"title emphasis", laserTitleOn + laserTitleOff},
                      PclCase{"setups", laserSmallSetup + "45l34R" + laserLargeSetup + "0l6R"},
                      PclCase{"sleeve", laserSmallSetup.substr(0, 26) + "2o44e8D" + esc + "&a21l0R"},
                      PclCase{"unknown with values", esc + "&k2.5q7Z" + esc + "*p+10x-3.25Y" + esc + "&u600D"},
                      PclCase{"raster data", esc + "*r1A" + esc + "*b5W" + "ABCDE" + esc + "*rB"},
                      PclCase{"pattern data", esc + "*c4W" + "\x1b\f\r\n"},
                      PclCase{"job control", esc + "%-12345X@PJL JOB NAME=\"LIST\"\r\n@PJL ENTER LANGUAGE=PCL\r\n"},
                      PclCase{"HP-GL/2", esc + "%0BIN;SP1;LBLABEL\x03;" + esc + "%0A"},
                      PclCase{"two-character", esc + "9" + esc + "Y" + esc + "Z"},
                      PclCase{"malformed", esc + "&l6 " + esc + "(s\r"}),
    [](const ::testing::TestParamInfo<PclCase>& testCase) { return "Case" + std::to_string(testCase.index); });

// The font download block: ESC * c fontId D, the font file, then ESC * c fontId D,
// ESC * c 5 F and ESC ( fontId X. The file itself is a font header (ESC ) s # W)
// and characters (ESC * c # E, ESC ( s # W), their data binary.
std::string fontBlock(int headerCount, int headerBytes) {
  std::string header;
  for (int i = 0; i < headerBytes; ++i) header += static_cast<char>("\x1b\f\r\n\0ABC"[i % 8]);
  const std::string character = esc + "*c65E" + esc + "(s6W" + std::string("\x0c\x1b" "E\x00\x0d\x0a", 6);
  const std::string file = esc + ")s" + std::to_string(headerCount) + "W" + header + character;
  return esc + "*c71D" + file + esc + "*c71D" + esc + "*c5F" + esc + "(71X";
}

TEST(PclSoftFont, IsSkippedByItsByteCountAndTheTextUsesTheBuiltInFace) {
  const CapturedRender render = capture(StreamKind::pcl, laserReset + fontBlock(64, 64) + "AFTER" + lineEnd);
  ASSERT_EQ(render.pages.size(), 1u);  // the form feeds inside the font data eject nothing
  EXPECT_EQ(render.text(), "AFTER");
}

TEST(PclSoftFont, ACountBeyondTheStreamIsReportedWithoutReadingBeyondIt) {
  const CapturedRender render = capture(StreamKind::pcl, "BEFORE" + fontBlock(5000, 64) + "AFTER", 7);
  EXPECT_EQ(render.text(), "BEFORE");
  ASSERT_EQ(render.pages.size(), 1u);
  bool reported = false;
  for (const std::string& notice : render.notices) reported |= notice.find("5000-byte data block") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST(PclSoftFont, ACountTooSmallLeavesTheRestAsTextOnly) {
  // The printer takes the bytes after the count as text and commands; the
  // stream still ends in one piece and later text still prints.
  const CapturedRender render = capture(StreamKind::pcl, fontBlock(10, 64) + lineEnd + "AFTER");
  ASSERT_FALSE(render.pages.empty());
  EXPECT_NE(render.text().find("AFTER"), std::string::npos);
}

TEST(PclPages, ResetEjectsOnlyAPrintedPageAndFormFeedAlwaysEjects) {
  const CapturedRender render =
      capture(StreamKind::pcl, laserReset + laserReset + lineEnd + "ONE" + laserReset + "\f" + "TWO" + laserReset);
  ASSERT_EQ(render.pages.size(), 3u);  // ONE, a blank sheet for the form feed, TWO
  EXPECT_EQ(render.pages[0].cells.size(), 3u);
  EXPECT_TRUE(render.pages[1].cells.empty());
  EXPECT_EQ(render.pages[2].cells.size(), 3u);
}

TEST(PclPages, ChangingOrientationStartsANewSheetAndTheSameOneDoesNot) {
  const CapturedRender render = capture(StreamKind::pcl, "ONE" + esc + "&l0O" + "TWO" + esc + "&l1O" + "THREE");
  ASSERT_EQ(render.pages.size(), 2u);
  EXPECT_EQ(render.pages[0].cells.size(), 6u);
  EXPECT_EQ(render.pages[1].orientation, Orientation::landscape);
}

// The sleeve setup of "3½ Compressed" (sleeve margin 44): reverse portrait,
// a top margin of 44 lines, 8 lines per inch. The top margin is counted in
// the line spacing in force when it arrives: the orientation command has just
// reset it to 6 lines per inch, so the margin lies 7⅓ inches from the logical
// top, and the text area's end (half an inch from the bottom) comes after 19
// lines at that spacing.
TEST(PclSleeve, PrintsUpsideDownOnTheLeadingHalfOfTheSheet) {
  std::string stream = laserReset + laserSmallSetup.substr(0, 26) + "2o44e8D" + esc + "&a44l0R" + lineEnd;
  for (int line = 1; line <= 28; ++line) stream += "LINE" + std::to_string(line) + lineEnd;
  stream += laserReset + lineEnd;
  const CapturedRender render = capture(StreamKind::pcl, stream);
  ASSERT_EQ(render.pages.size(), 2u);
  const Page& first = render.pages[0];
  EXPECT_EQ(first.orientation, Orientation::reversePortrait);
  const PrintedCell& cell = first.cells.front();
  const PageTransform t = sheetTransform(first.orientation);
  const double sheetX = t.xx * cell.left + t.xy * cell.baseline() + t.x0;
  const double sheetY = t.yx * cell.left + t.yy * cell.baseline() + t.y0;
  EXPECT_NEAR(cell.left, 44 * 72 / 16.66, 0.01);                 // the sleeve margin in columns
  EXPECT_NEAR(cell.baseline(), 44 * 12 + 1.75 * 9, 0.01);        // the line after row 0
  EXPECT_NEAR(sheetX, 8.5 * 72 - 18 - cell.left, 0.01);          // counted from the right edge
  EXPECT_LT(sheetY, 5.5 * 72);                                    // on the 8½ x 5½ sheet
  EXPECT_EQ(render.text().substr(0, 5), "LINE1");
  EXPECT_EQ(render.pages[1].cells.front().byte, 'L');  // the rest after the perforation skip
}

TEST(PclStreaming, BytesFedOneByOneGiveTheSamePages) {
  const std::string stream = laserBeforeCompressed + lineEnd + laserTitleOn + "TITLE" + laserTitleOff + lineEnd +
                             fontBlock(64, 64) + laserSmallSetup + "45l34R" + lineEnd + "LABEL\f" + laserReset;
  const CapturedRender whole = capture(StreamKind::pcl, stream);
  const CapturedRender bytewise = capture(StreamKind::pcl, stream, 1);
  ASSERT_EQ(whole.pages.size(), bytewise.pages.size());
  for (std::size_t p = 0; p < whole.pages.size(); ++p) {
    ASSERT_EQ(whole.pages[p].cells.size(), bytewise.pages[p].cells.size());
    for (std::size_t c = 0; c < whole.pages[p].cells.size(); ++c) {
      EXPECT_EQ(whole.pages[p].cells[c].left, bytewise.pages[p].cells[c].left);
      EXPECT_EQ(whole.pages[p].cells[c].top, bytewise.pages[p].cells[c].top);
    }
  }
  EXPECT_EQ(whole.text(), "TITLELABEL");
}

}  // namespace
}  // namespace catlabel::pdf::testing
