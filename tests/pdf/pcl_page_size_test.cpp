// The page size and registration commands: another size is a new sheet of
// that size (the same one again is not), an unknown one is reported and
// ignored; the registration offsets move the page and outlast a reset.
#include <gtest/gtest.h>

#include <string>

#include "pdf/pdf_capture.h"

namespace catlabel::pdf::testing {
namespace {

constexpr double a4Width = 210 * 72 / 25.4, a4Height = 297 * 72 / 25.4;

TEST(PclPageSize, AnotherSizeStartsASheetOfThatSizeAndTheSameOneDoesNot) {
  const CapturedRender render =
      capture(StreamKind::pcl, "letter\x1B&l26A" "a4\x1B&l26A" "still\x1B&l99A" "same\x1B&l2A" "letter\f");
  ASSERT_EQ(render.pages.size(), 3u);
  EXPECT_EQ(render.pages[0].paper, PaperSize{});
  EXPECT_NEAR(render.pages[1].paper.width, a4Width, 1e-6);
  EXPECT_NEAR(render.pages[1].paper.height, a4Height, 1e-6);
  EXPECT_EQ(render.pages[1].cells.size(), std::string("a4stillsame").size());
  EXPECT_EQ(render.pages[2].paper, PaperSize{});
  ASSERT_EQ(render.notices.size(), 1u);
  EXPECT_NE(render.notices[0].find("page size"), std::string::npos);
}

TEST(PclPageSize, ALineNearTheFootOfAnA4SheetStaysOnIt) {
  // 800 points down: below the foot of a letter sheet, on an A4 one.
  const CapturedRender render = capture(StreamKind::pcl, "\x1B&l26a0L\x1B&l0E\x1B&a8000Vfoot");
  ASSERT_EQ(render.pages.size(), 1u);
  ASSERT_FALSE(render.pages[0].cells.empty());
  EXPECT_NEAR(render.pages[0].cells[0].baseline(), 800, 0.01);
}

TEST(PclRegistration, OffsetsInDecipointsOutlastAResetAndAreHeldToAnInch) {
  const CapturedRender render = capture(StreamKind::pcl, "\x1B&l42.5u-85Z" "a\x1B" "Eb\x1B&l9999U\f");
  ASSERT_EQ(render.pages.size(), 2u);
  EXPECT_DOUBLE_EQ(render.pages[0].offsetX, 4.25);
  EXPECT_DOUBLE_EQ(render.pages[0].offsetY, -8.5);
  EXPECT_DOUBLE_EQ(render.pages[1].offsetX, 72);  // at most an inch
  EXPECT_DOUBLE_EQ(render.pages[1].offsetY, -8.5);
}

}  // namespace
}  // namespace catlabel::pdf::testing
